#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Walls and boarded windows the game tiles. Each repeats every S-1 pixels (see Canvas::tiling).
Canvas graniteWall();
Canvas boardedWindow();

} // namespace assetgen
