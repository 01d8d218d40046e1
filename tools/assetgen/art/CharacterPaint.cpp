/*
 * Builds Albedo colour functions for character cloth and skin by layering seeded noise over a base
 * colour, and paints a fan of finger capsules onto a canvas. Each Albedo is a lambda that captures
 * its arguments by value, so it can be kept and sampled at any point after the call returns. Each
 * noise layer offsets the seed (seed, seed + 1, seed + 2), so bruises, blood and holes do not line
 * up with the base mottling.
 */
#include "art/CharacterPaint.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

namespace assetgen
{

namespace
{
const Rgba FRESH_BLOOD = rgb(120, 22, 18), OLD_BLOOD = rgb(104, 30, 22);
} // namespace

Albedo cloth(Rgba base, std::uint32_t seed, float weave)
{
    return [=](Vec p)
    {
        const float n = fbmFree(p, 6, 3, seed);
        // Truncating to int gives one hash value per whole pixel, which produces the per-pixel
        // weave rather than a smooth pattern.
        const float w = hash2(static_cast<int>(p.x), static_cast<int>(p.y), seed + 1);
        return scale(base, 0.9f + 0.2f * n + weave * (w - 0.5f));
    };
}

Albedo zombieSkin(Rgba base, Rgba bruise, std::uint32_t seed, float blood)
{
    return [=](Vec p)
    {
        Rgba col = scale(base, 0.9f + 0.2f * fbmFree(p, 5, 3, seed));
        col = mix(col, bruise, 0.45f * smoothstep(0.58f, 0.8f, fbmFree(p, 7, 3, seed + 1)));
        if (blood > 0)
            col = mix(col, FRESH_BLOOD, blood * smoothstep(0.66f, 0.8f, fbmFree(p, 4, 3, seed + 2)));
        return col;
    };
}

Albedo tornCloth(Rgba base, Rgba skin, std::uint32_t seed)
{
    return [=](Vec p)
    {
        Rgba col = scale(base, 0.88f + 0.22f * fbmFree(p, 5, 3, seed));
        col = mix(col, OLD_BLOOD, 0.6f * smoothstep(0.66f, 0.8f, fbmFree(p, 6, 3, seed + 1)));
        const float hole = fbmFree(p, 4, 3, seed + 2);
        // The narrow 0.72 to 0.75 band gives the holes nearly hard edges.
        return mix(col, scale(skin, 0.85f), smoothstep(0.72f, 0.75f, hole));
    };
}

void fingers(Canvas& c, Vec at, float dirAng, float r, const Material& skin, int count, float len)
{
    const Vec dir{std::cos(dirAng), std::sin(dirAng)};
    const Vec side{-dir.y, dir.x};
    for (int i = 0; i < count; ++i)
    {
        // Spreads fingers from -0.5 to 0.5 across the fan; for example, count 3 gives -0.5, 0 and
        // 0.5. A single finger sits at 0, which avoids dividing by zero.
        const float t = count == 1 ? 0 : (i / float(count - 1) - 0.5f);
        const Vec base = at + side * (t * r * 1.4f) + dir * (r * 0.3f);
        // Outer fingers are shorter: at t = ±0.5 the length is 0.75 × len.
        const Vec tip = base + dir * (len * (1 - 0.5f * std::fabs(t))) + side * (t * 1.2f);
        paint(c, capsule(base, tip, r * 0.34f, r * 0.24f), {skin.albedo, 1.0f, skin.gloss, skin.shine});
    }
}

} // namespace assetgen
