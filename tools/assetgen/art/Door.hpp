#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// A symmetric reinforced barricade that survives being squashed to 100x25 or 25x100.
Canvas doorSprite();

} // namespace assetgen
