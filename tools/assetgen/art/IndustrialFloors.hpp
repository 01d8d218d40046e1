#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Floors of the warehouse level. Each repeats every S-1 pixels (see Canvas::tiling).
// Car park around the warehouse: worn asphalt with pale aggregate, tar-sealed cracks and oil stains.
Canvas asphaltFloor();
// Loading dock and cold store: diamond tread plate in steel, scuffed bright where forklifts turn, rust in
// the low places.
Canvas steelPlateFloor();

} // namespace assetgen
