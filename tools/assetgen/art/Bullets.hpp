#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Bullets: glowing tracers pointing up, one per weapon.
Canvas pistolBullet();
Canvas smgBullet();
Canvas rifleBullet();
Canvas shotgunBullet();
Canvas lmgBullet();

} // namespace assetgen
