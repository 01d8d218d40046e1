#pragma once

/// Every drawing depth of the game, lowest drawn first; objects left at 0 (player, zombies) come between.
namespace DrawDepth
{
constexpr int FLOOR = -100;
constexpr int BULLET = -10;
/// Walls, windows, doors and weapon pickups.
constexpr int LEVEL_PIECE = -5;
constexpr int DAMAGE_OVERLAY = 900;
/// HUD panels, messages and the game-over notice.
constexpr int HUD = 1000;
} // namespace DrawDepth
