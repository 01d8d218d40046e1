#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Floors of the farm level. Each repeats every S-1 pixels (see Canvas::tiling).
// Farmyard: packed brown earth with puddle-dark hollows, pebbles and a few blown straws.
Canvas dirtFloor();
// Barn and coop: loose straw strewn thick over boards.
Canvas strawFloor();
// Farmhouse kitchen: irregular slate flagstones in pale mortar.
Canvas flagstoneFloor();

} // namespace assetgen
