#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// The three kinds of zombie, top-down, reaching forward.
Canvas walkerSprite();
Canvas runnerSprite();
Canvas bruteSprite();

} // namespace assetgen
