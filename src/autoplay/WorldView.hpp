#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <vector>

class Door;
class PhysicalScene;
class Player;
class WeaponPickup;
class Window;
class Zombie;

/// What a player could see of the running game this frame: the live actors of the top scene.
struct WorldView
{
    PhysicalScene* scene = nullptr;
    /// Null when the scene has no living player.
    Player* player = nullptr;
    std::vector<Zombie*> zombies;
    std::vector<Window*> windows;
    std::vector<Door*> doors;
    std::vector<WeaponPickup*> pickups;

    /// The top scene of the scene stack, or an empty view when it has no physics world.
    static WorldView capture();
};

/// The rectangle a window covers in world units.
sf::FloatRect boundsOf(const Window& window);
/// The rectangle a door covers in world units.
sf::FloatRect boundsOf(const Door& door);
