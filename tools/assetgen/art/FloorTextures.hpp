#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Floors the game tiles. Each repeats every S-1 pixels (see Canvas::tiling).
// Default floor: warm wooden boards running left to right with staggered butt joints.
Canvas woodFloor();
// Kitchen floor: glazed ceramic in a soft checker with grout and grime.
Canvas tileFloor();
// Garage floor: stained poured concrete with saw cuts, pits and hairline cracks.
Canvas concreteFloor();
// Office and hall: worn burgundy carpet with a woven diamond motif, flattened where people walked.
Canvas carpetFloor();
// Ground outside the building: trampled dark grass over dirt, with a few stones.
Canvas grassFloor();

} // namespace assetgen
