#pragma once

#include "kit/Maths.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen
{

// A shape as a signed distance field: pixels from the edge, negative inside.
using Sdf = std::function<float(Vec)>;

Sdf circle(Vec c, float r);
// Capsule whose radius tapers from ra at a to rb at b (rb < 0: same as ra): limbs, barrels, blades of grass.
Sdf capsule(Vec a, Vec b, float ra, float rb = -1);
// Box given by centre and half size, with rounded corners and optional rotation.
Sdf box(Vec c, Vec half, float round = 0, float ang = 0);
// Box from corner coordinates, which reads better for side-view weapon parts.
Sdf rectXY(float x0, float y0, float x1, float y1, float round = 0);
Sdf ellipse(Vec c, Vec rad, float ang = 0);
Sdf polygon(std::vector<Vec> v);

Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
// Ring of the given thickness along a shape's edge.
Sdf shell(Sdf a, float thickness);
// Frays the edge by up to `amount` pixels with noise of the given scale.
Sdf roughen(Sdf a, float amount, float scale, std::uint32_t seed);

} // namespace assetgen
