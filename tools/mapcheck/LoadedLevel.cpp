/*
 * Loads a level through the game's own LevelLoader into a CheckScene and sorts the objects it
 * created into lists by kind. load first closes any earlier scene, so only one scene is open at a
 * time. The lists are rebuilt after every load, including one the loader stopped. They hold raw
 * pointers taken from the scene's objects.
 */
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
    if (!scene_)
        return;
    // Runs every object's unload (players and round counters let go of the statics, doors give their cells
    // back) while the world still exists.
    scene_->close();
    scene_.reset();
}

bool LoadedLevel::load(const std::string& path)
{
    // Closing and clearing before entering a new scene means a failed reload never reports an
    // older message.
    close();
    error_.clear();
    scene_ = std::make_unique<CheckScene>();
    scene_->onEnter();
    LevelLoader loader;
    loader.setOwner(scene_.get());
    bool loaded = true;
    try
    {
        loader.loadLevel(path);
    }
    catch (const Exception& stopped)
    {
        error_ = stopped.getMessage();
        loaded = false;
    }
    collectObjects();
    return loaded;
}

void LoadedLevel::collectObjects()
{
    controller_ = nullptr;
    walls_.clear();
    windows_.clear();
    doors_.clear();
    floors_.clear();
    player_ = nullptr;
    spawnPoints_.clear();
    pickups_.clear();
    for (std::size_t i = 0; i < scene_->getObjectCount(); ++i)
    {
        Object* object = scene_->getObject(i);
        // The first matching cast wins, so this order decides the list for an object that derives
        // from more than one of these types. For the player and the controller, a later object
        // replaces an earlier one.
        if (auto* wall = dynamic_cast<Wall*>(object))
            walls_.push_back(wall);
        else if (auto* window = dynamic_cast<Window*>(object))
            windows_.push_back(window);
        else if (auto* door = dynamic_cast<Door*>(object))
            doors_.push_back(door);
        else if (auto* floor = dynamic_cast<Floor*>(object))
            floors_.push_back(floor);
        else if (auto* made = dynamic_cast<Player*>(object))
            player_ = made;
        else if (auto* point = dynamic_cast<ZombieSpawnPoint*>(object))
            spawnPoints_.push_back(point);
        else if (auto* pickup = dynamic_cast<WeaponPickup*>(object))
            pickups_.push_back(pickup);
        else if (auto* director = dynamic_cast<ZombieSpawnController*>(object))
            controller_ = director;
    }
}
