#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Floors the game tiles. Each repeats every S-1 pixels (see Canvas::tiling).
Canvas woodFloor();
Canvas tileFloor();
Canvas concreteFloor();
Canvas carpetFloor();
Canvas grassFloor();

} // namespace assetgen
