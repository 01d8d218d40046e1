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
    const std::string& getError() const { return error; }

    CheckScene* getScene() const { return scene.get(); }
    ZombieSpawnController* getController() const { return controller; }
    const std::vector<Wall*>& getWalls() const { return walls; }
    const std::vector<Window*>& getWindows() const { return windows; }
    const std::vector<Door*>& getDoors() const { return doors; }
    const std::vector<Floor*>& getFloors() const { return floors; }
    const std::vector<ZombieSpawnPoint*>& getSpawnPoints() const { return spawnPoints; }
    const std::vector<WeaponPickup*>& getPickups() const { return pickups; }
    /// The level's one player, or nullptr when it has no player_spawn.
    Player* getPlayer() const { return player; }

private:
    void collectObjects();
    void close();

    std::unique_ptr<CheckScene> scene;
    std::string error;
    ZombieSpawnController* controller = nullptr;
    std::vector<Wall*> walls;
    std::vector<Window*> windows;
    std::vector<Door*> doors;
    std::vector<Floor*> floors;
    Player* player = nullptr;
    std::vector<ZombieSpawnPoint*> spawnPoints;
    std::vector<WeaponPickup*> pickups;
};
