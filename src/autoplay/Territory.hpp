#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <vector>

class Door;
class NavGrid;
struct WorldView;

/// The part of the building the player can walk to now (closed doors and windows bound it), where to
/// stand in it, and which doors lead further.
class Territory
{
public:
    /// Distance of a stand-in-front point from the face of a door or window: well inside its sensor.
    static constexpr float APPROACH_DISTANCE = 30.0f;

    /// Floods the grid from the player; the grid must have been rebuilt for the current doors.
    void survey(const NavGrid& grid, const WorldView& view);

    bool contains(sf::Vector2f point) const;
    /// Where to wait for zombies: a roomy spot farthest from every window of the territory.
    sf::Vector2f getGuardPoint() const { return guardPoint_; }
    /// Points just inside each window of the territory, where zombies climb in.
    const std::vector<sf::Vector2f>& getEntries() const { return entries_; }
    /// Cells from the point to the nearest cell outside the territory; 0 outside it.
    int clearanceAt(sf::Vector2f point) const;
    /// Point in front of a door or window on the territory's side; false when neither side is inside.
    bool approachPoint(const sf::FloatRect& rect, sf::Vector2f& point) const;
    /// The first closed door on the way to the point and the cost of every door on that way; null when no
    /// door is in the way or the point cannot be reached even through doors.
    Door* firstDoorToward(sf::Vector2f point, std::int64_t& doorsCost) const;

private:
    void measureClearance();
    void chooseGuardPoint(const WorldView& view);

    const NavGrid* grid_ = nullptr;
    std::vector<int> reach_;
    std::vector<int> clearance_;
    std::vector<int> reachThroughDoors_;
    std::vector<int> doorAtCell_;
    std::vector<Door*> doors_;
    std::vector<sf::Vector2f> entries_;
    sf::Vector2f guardPoint_{0.0f, 0.0f};
};
