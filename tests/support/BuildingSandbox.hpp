#pragma once

#include "support/GameHarness.hpp"

#include <cstdint>
#include <string>

class Door;
class Player;
class Wall;
class WeaponPickup;
class Window;
class Zombie;

/// An empty physics scene with the shipped weapon and zombie definitions and a clean navigation grid, to
/// which a test adds the pieces of a building as the level loader would (walls and doors also block the
/// grid).
class BuildingSandbox
{
public:
    explicit BuildingSandbox(float levelWidth = 1000.0f, float levelHeight = 800.0f);

    // pieces, by top-left corner and size
    Wall* wall(float x, float y, float width, float height);
    Window* window(float x, float y, float width, float height);
    Door* door(float x, float y, float width, float height);

    // actors, by centre
    Player* player(float x, float y);
    Zombie* zombie(const std::string& kind, float x, float y);
    WeaponPickup* pickup(const std::string& weapon, float x, float y);

    GameHarness harness;
    SandboxScene* scene = nullptr;
};
