/*
 * Builds the sandbox and puts building pieces and actors into it as the level loader would. Pieces
 * are sized, added, then positioned by top-left corner. Walls and doors also mark the navigation
 * grid, walls through place and doors through their own blockNavigation.
 */
#include "support/BuildingSandbox.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/nav/LevelGraph.hpp"

BuildingSandbox::BuildingSandbox(float levelWidth, float levelHeight)
{
    // Loads the shipped definitions that zombie and pickup look up by name.
    WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
    ZombieRegistry::instance()->loadFile(ZOMBIES_FILE);
    LevelGraph* graph = LevelGraph::instance();
    // Grid cells and level size are set before the scene starts, so blockers added later land in a
    // grid of the right size.
    graph->setCellSize(LevelGraph::CELL_SIZE, LevelGraph::CELL_SIZE);
    graph->setLevelSize(levelWidth, levelHeight);
    scene = harness.startSandbox();
}

namespace
{
/// A sized piece of the building at its top-left corner; blockers also go into the navigation grid.
template <class Piece>
Piece* place(SandboxScene* scene, float x, float y, float width, float height, bool blocks)
{
    auto made = std::make_unique<Piece>();
    made->setSize(width, height);
    // The scene takes ownership; the returned pointer is only borrowed.
    Piece* added = scene->addObject(std::move(made));
    added->setPosition(x, y);
    if (blocks)
        LevelGraph::instance()->addBlocker(x, y, width, height);
    return added;
}
} // namespace

Wall* BuildingSandbox::wall(float x, float y, float width, float height)
{
    return place<Wall>(scene, x, y, width, height, true);
}

Window* BuildingSandbox::window(float x, float y, float width, float height)
{
    return place<Window>(scene, x, y, width, height, false);
}

Door* BuildingSandbox::door(float x, float y, float width, float height)
{
    Door* added = place<Door>(scene, x, y, width, height, false);
    added->blockNavigation(x, y, width, height);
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
    // Builds the zombie from the registry's definition for the kind.
    Zombie* added = scene->addObject(Zombie::fromDefinition(ZombieRegistry::instance()->getDefinition(kind)));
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
