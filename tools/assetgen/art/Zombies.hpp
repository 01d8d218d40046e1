#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// The three kinds of zombie, top-down and facing up the picture, arms reaching forward.

// Sickly green, shambling.
Canvas walkerSprite();
// Lean and pale, one arm flung further forward than the other.
Canvas runnerSprite();
// Hulking: wide shoulders, thick arms, big fists, a small stitched bald head.
Canvas bruteSprite();

} // namespace assetgen
