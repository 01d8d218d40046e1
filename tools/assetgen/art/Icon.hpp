#pragma once

#include "kit/Canvas.hpp"

#include <string>

namespace assetgen
{

// The game's desktop icon: a zombie's head in a crosshair on a dark tile. It is a handful of flat
// shapes on a 256-unit square, painted at any pixel size or written out as an SVG drawing, so the
// bitmaps and the scalable icon show the same picture.
constexpr int ICON_DESIGN_SIZE = 256;

Canvas iconPicture(int size);
std::string iconSvg();

} // namespace assetgen
