#pragma once

#include "kit/Canvas.hpp"

namespace assetgen
{

// Effects the game lays over play: blood, wood, dust and gunfire. The game packs them into one texture.

// A flying drop of blood.
Canvas bloodDrop();
// Small splashes where drops land; three shapes so the floor does not repeat one stamp.
Canvas bloodSplat1();
Canvas bloodSplat2();
Canvas bloodSplat3();
// The pool a kill leaves under the body.
Canvas bloodPool();
// A shard of a window board, lengthwise across the picture.
Canvas splinter();
// A soft puff of plaster dust.
Canvas dust();
// The flash at the barrel: its root at the bottom middle, flames reaching up the picture.
Canvas muzzleFlash();
// The glowing trail behind a fast bullet: its head at the top, fading down to the tail.
Canvas tracer();

} // namespace assetgen
