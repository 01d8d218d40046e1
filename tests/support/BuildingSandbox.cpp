#include "support/BuildingSandbox.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "game/LevelGraph.hpp"
#include "game/WeaponRegistry.hpp"
#include "game/ZombieRegistry.hpp"

BuildingSandbox::BuildingSandbox(float levelWidth, float levelHeight)
{
    WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
    ZombieRegistry::instance()->loadFile(ZOMBIES_FILE);
    LevelGraph* graph = LevelGraph::instance();
    graph->setCellSize(LevelGraph::CELL_SIZE, LevelGraph::CELL_SIZE);
    graph->setLevelSize(levelWidth, levelHeight);
    scene = harness.startSandbox();
}

Wall* BuildingSandbox::wall(float x, float y, float width, float height)
{
    auto made = std::make_unique<Wall>();
    made->setSize(width, height);
    Wall* added = scene->addObject(std::move(made));
    added->setPosition(x, y);
    LevelGraph::instance()->addBlocker(x, y, width, height);
    return added;
}

Window* BuildingSandbox::window(float x, float y, float width, float height)
{
    auto made = std::make_unique<Window>();
    made->setSize(width, height);
    Window* added = scene->addObject(std::move(made));
    added->setPosition(x, y);
    return added;
}

Door* BuildingSandbox::door(float x, float y, float width, float height)
{
    auto made = std::make_unique<Door>();
    made->setSize(width, height);
    Door* added = scene->addObject(std::move(made));
    added->setPosition(x, y);
    LevelGraph::instance()->addBlocker(x, y, width, height);
    return added;
}

Player* BuildingSandbox::player(float x, float y)
{
    Player* added = scene->addObject(std::make_unique<Player>());
    added->setPosition(x, y);
    return added;
}

Zombie* BuildingSandbox::zombie(const std::string& kind, float x, float y)
{
    Zombie* added = scene->addObject(ZombieRegistry::instance()->createZombie(kind));
    added->setPosition(x, y);
    return added;
}

WeaponPickup* BuildingSandbox::pickup(const std::string& weapon, float x, float y)
{
    WeaponPickup* added =
        scene->addObject(std::make_unique<WeaponPickup>(WeaponRegistry::instance()->getWeapon(weapon)));
    added->setPosition(x, y);
    return added;
}
