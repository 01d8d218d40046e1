#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Walls the game tiles; each repeats every S-1 pixels (see Canvas::tiling).

// Dressed grey granite blocks in staggered courses.
Canvas graniteWall();
// Dark weathered planks nailed across a window, black gaps between them. The game fades it out as
// zombies tear the boards off.
Canvas boardedWindow();

} // namespace assetgen
