#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Weapons in side view pointing right: dark steel and polymer, wooden furniture where it fits.
Canvas pistolSprite();
Canvas smgSprite();
Canvas rifleSprite();
Canvas shotgunSprite();
Canvas lmgSprite();

} // namespace assetgen
