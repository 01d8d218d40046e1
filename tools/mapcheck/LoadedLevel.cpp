#include "mapcheck/LoadedLevel.hpp"

#include "actors/Door.hpp"
#include "actors/Floor.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "core/Exception.hpp"
#include "game/level/LevelLoader.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"

LoadedLevel::~LoadedLevel()
{
    close();
}

void LoadedLevel::close()
{
    if (!scene)
        return;
    // Runs every object's unload (players and round counters let go of the statics, doors give their cells
    // back) while the world still exists.
    scene->close();
    scene.reset();
}

bool LoadedLevel::load(const std::string& path)
{
    close();
    error.clear();
    scene = std::make_unique<CheckScene>();
    scene->onEnter();
    LevelLoader loader;
    loader.setOwner(scene.get());
    bool loaded = true;
    try
    {
        loader.loadLevel(path);
    }
    catch (const Exception& stopped)
    {
        error = stopped.getMessage();
        loaded = false;
    }
    collectObjects();
    return loaded;
}

void LoadedLevel::collectObjects()
{
    controller = nullptr;
    walls.clear();
    windows.clear();
    doors.clear();
    floors.clear();
    player = nullptr;
    spawnPoints.clear();
    pickups.clear();
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
    {
        Object* object = scene->getObject(i);
        if (auto* wall = dynamic_cast<Wall*>(object))
            walls.push_back(wall);
        else if (auto* window = dynamic_cast<Window*>(object))
            windows.push_back(window);
        else if (auto* door = dynamic_cast<Door*>(object))
            doors.push_back(door);
        else if (auto* floor = dynamic_cast<Floor*>(object))
            floors.push_back(floor);
        else if (auto* made = dynamic_cast<Player*>(object))
            player = made;
        else if (auto* point = dynamic_cast<ZombieSpawnPoint*>(object))
            spawnPoints.push_back(point);
        else if (auto* pickup = dynamic_cast<WeaponPickup*>(object))
            pickups.push_back(pickup);
        else if (auto* director = dynamic_cast<ZombieSpawnController*>(object))
            controller = director;
    }
}
