#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// The soldier the player steers, top-down.
Canvas playerSprite();

} // namespace assetgen
