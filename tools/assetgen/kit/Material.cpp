#include "kit/Material.hpp"

namespace assetgen
{

namespace
{

struct Dir3
{
    float x, y, z;
};

Dir3 normalised(Dir3 d)
{
    const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return {d.x / n, d.y / n, d.z / n};
}

float dot3(Dir3 a, Dir3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Key light from the upper left, a little above the picture plane.
const Dir3 LIGHT = normalised({-0.45f, -0.62f, 0.64f});
// Blinn half vector with the viewer straight above.
const Dir3 HALF_VECTOR = normalised({LIGHT.x, LIGHT.y, LIGHT.z + 1});
constexpr float AMBIENT = 0.42f, DIFFUSE = 0.58f;
// Step for the slope of the dome, in pixels.
constexpr float SLOPE_STEP = 0.7f;

// Surface normal of the dome the shape bulges into, `round` pixels high at its crest.
Dir3 domeNormal(const Sdf& sdf, Vec p, float round)
{
    auto height = [&](Vec q)
    {
        const float t = clamp01(-sdf(q) / round);
        return round * std::sqrt(1 - (1 - t) * (1 - t));
    };
    const float e = SLOPE_STEP;
    const float hx = (height({p.x + e, p.y}) - height({p.x - e, p.y})) / (2 * e);
    const float hy = (height({p.x, p.y + e}) - height({p.x, p.y - e})) / (2 * e);
    return normalised({-hx, -hy, 1});
}

} // namespace

Material flat(Rgba c, float round, float gloss, float shine)
{
    return {[c](Vec) { return c; }, round, gloss, shine};
}

Rgba shade(const Sdf& sdf, Vec p, Rgba base, const Material& m)
{
    if (m.round <= 0)
        return base;
    const Dir3 n = domeNormal(sdf, p, m.round);
    const float ndl = std::max(0.0f, dot3(n, LIGHT));
    // A flat surface keeps its albedo exactly.
    const float k = (AMBIENT + DIFFUSE * ndl) / (AMBIENT + DIFFUSE * LIGHT.z);
    const float sp = m.gloss * std::pow(std::max(0.0f, dot3(n, HALF_VECTOR)), m.shine);
    return {base.r * k + sp, base.g * k + sp, base.b * k + sp, base.a};
}

} // namespace assetgen
