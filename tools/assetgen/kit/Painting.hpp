#pragma once

#include "kit/Canvas.hpp"
#include "kit/Material.hpp"
#include "kit/Shapes.hpp"

#include <functional>

namespace assetgen
{

// Pixel rectangle [x0, x1) x [y0, y1) that a paint call visits.
struct PixelBox
{
    int x0, y0, x1, y1;
};

// Bounding box around a point, for small marks on tiling textures (may run past the edge and wrap).
PixelBox around(Vec p, float r);

// Fills a shape with a lit material, with soft one-pixel edges.
void paint(Canvas& c, const Sdf& sdf, const Material& m, PixelBox b);
void paint(Canvas& c, const Sdf& sdf, const Material& m);

// Soft shadow a part throws on what is already painted; never adds opacity of its own.
void castShadow(Canvas& c, const Sdf& sdf, Vec offset, float blur, float strength);

// Dark rim around the whole silhouette so sprites read on any floor.
void outline(Canvas& c, Rgba col);

// Per-pixel pass: f receives pixel coords and the current colour.
void forEachPixel(Canvas& c, const std::function<Rgba(int, int, Rgba)>& f);

// Per-texel pass over one period of a tiling canvas; the seam is filled in by closeSeam().
void forEachTexel(Canvas& c, const std::function<Rgba(int, int)>& f);

} // namespace assetgen
