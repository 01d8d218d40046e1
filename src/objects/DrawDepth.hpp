#pragma once

/// Every drawing depth of the game, lowest drawn first; objects left at 0 (player, zombies) come between.
namespace DrawDepth
{
/// Before anything of the world: a screen shake moves the view here...
constexpr int VIEW_SHAKE = -1000;
constexpr int FLOOR = -100;
/// Blood and bodies lying on the floor.
constexpr int GROUND_EFFECTS = -90;
constexpr int BULLET = -10;
/// Walls, windows, doors and weapon pickups.
constexpr int LEVEL_PIECE = -5;
/// Flashes, sprays, splinters and dust over the player and the zombies.
constexpr int AIR_EFFECTS = 100;
/// ...and puts it back here, after the world and before anything drawn in screen space.
constexpr int VIEW_SHAKE_END = 850;
constexpr int DAMAGE_OVERLAY = 900;
/// HUD panels, messages and the game-over notice.
constexpr int HUD = 1000;
} // namespace DrawDepth
