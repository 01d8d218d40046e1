#pragma once

#include "mapcheck/CheckScene.hpp"

#include <memory>
#include <string>
#include <vector>

class Door;
class Floor;
class Player;
class Wall;
class WeaponPickup;
class Window;
class ZombieSpawnController;
class ZombieSpawnPoint;

/// A level loaded by the game's own loader into a scene without a window, and the objects it created, by
/// kind and in the order created. Closes the scene when destroyed.
class LoadedLevel
{
public:
    LoadedLevel() = default;
    ~LoadedLevel();
    LoadedLevel(const LoadedLevel&) = delete;
    LoadedLevel& operator=(const LoadedLevel&) = delete;

    /// False when the loader stopped; getError() then holds its message. The objects made before it
    /// stopped stay listed. Throws what the loader throws for the game's own data.
    bool load(const std::string& path);
    const std::string& getError() const { return error_; }

    CheckScene* getScene() const { return scene_.get(); }
    ZombieSpawnController* getController() const { return controller_; }
    const std::vector<Wall*>& getWalls() const { return walls_; }
    const std::vector<Window*>& getWindows() const { return windows_; }
    const std::vector<Door*>& getDoors() const { return doors_; }
    const std::vector<Floor*>& getFloors() const { return floors_; }
    const std::vector<ZombieSpawnPoint*>& getSpawnPoints() const { return spawnPoints_; }
    const std::vector<WeaponPickup*>& getPickups() const { return pickups_; }
    /// The level's one player, or nullptr when it has no player_spawn.
    Player* getPlayer() const { return player_; }

private:
    void collectObjects();
    void close();

    std::unique_ptr<CheckScene> scene_;
    std::string error_;
    ZombieSpawnController* controller_ = nullptr;
    std::vector<Wall*> walls_;
    std::vector<Window*> windows_;
    std::vector<Door*> doors_;
    std::vector<Floor*> floors_;
    Player* player_ = nullptr;
    std::vector<ZombieSpawnPoint*> spawnPoints_;
    std::vector<WeaponPickup*> pickups_;
};
