#pragma once

#include <SFML/System/Vector2.hpp>

#include <vector>

class LoadedLevel;
class RegionMap;

/// A zombie spawn's way to the player's start on the navigation grid, with the doors as the level begins
/// (closed) and with every door bought.
struct SpawnRoute
{
    sf::Vector2f from{0.0f, 0.0f};
    bool reachesClosed = false;
    bool reachesBought = false;
    std::vector<sf::Vector2f> closedPath;
    std::vector<sf::Vector2f> boughtPath;
    float closedCost = 0.0f;
    float boughtCost = 0.0f;
};

/// What the zombies' navigation grid (LevelGraph, as the loader filled it) says about a loaded level.
/// Opens and closes doors on the grid only for the length of each question.
class LevelNavigation
{
public:
    explicit LevelNavigation(const LoadedLevel& level);

    bool hasGrid() const;
    /// One route per zombie spawn point, in creation order; none without a player.
    const std::vector<SpawnRoute>& getRoutes() const { return routes_; }
    /// Per window: some zombie spawn has a path to it with every door bought.
    const std::vector<bool>& getWindowsReached() const { return windowsReached_; }
    /// Per window: some zombie spawn has a path to it with every door closed, as the level begins.
    const std::vector<bool>& getWindowsReachedClosed() const { return windowsReachedClosed_; }
    /// With every door bought, the player can walk to the grid's border here (a cell's top-left corner),
    /// and from there out of the level; false when the player's area is closed.
    bool findPlayerExit(sf::Vector2f& exit) const;
    /// Per door: opening it joins two regions that were apart while every door was closed and every
    /// window boarded (the player's view of the building).
    const std::vector<bool>& getDoorsSeparating() const { return doorsSeparating_; }
    /// Per cell, row by row: blocked even with every door bought.
    const std::vector<bool>& getBlockedWithDoorsBought() const { return blockedWithDoorsBought_; }
    /// Whether a point stands in a cell a wall or closed door covers.
    bool isInsideBlocked(sf::Vector2f point) const;
    /// Per wall weapon: the player can walk up to it from the start, with every door bought.
    const std::vector<bool>& getPickupsReachable() const { return pickupsReachable_; }
    /// Per door: the player can walk up to it from the start, with every other door bought.
    const std::vector<bool>& getDoorsReachable() const { return doorsReachable_; }
    /// The zombie spawn that stands on the player's own ground with every door closed and every window
    /// boarded, or -1: a player who starts there is outside the building.
    int getSpawnBesidePlayer() const { return spawnBesidePlayer_; }

private:
    void findRoutes(bool doorsBought);
    std::vector<bool> findWindowsReached() const;
    void findDoorsSeparating();
    bool doorSeparates(std::size_t door, const RegionMap& closed) const;
    void findPlayerArea();
    void findSpawnBesidePlayer();

    const LoadedLevel& level_;
    std::vector<SpawnRoute> routes_;
    std::vector<bool> windowsReached_;
    std::vector<bool> windowsReachedClosed_;
    std::vector<bool> doorsSeparating_;
    std::vector<bool> blockedWithDoorsBought_;
    std::vector<bool> pickupsReachable_;
    std::vector<bool> doorsReachable_;
    int spawnBesidePlayer_ = -1;
};
