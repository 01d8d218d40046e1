#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// The soldier the player steers, top-down and facing up the picture, carbine raised.
Canvas playerSprite();

} // namespace assetgen
