/*
 * Paints small effect sprites, each on its own canvas: a blood drop, splats and a pool, a wood
 * splinter, a dust puff, a muzzle flash and a tracer trail. The blood shapes share one glossy,
 * noise-shaded material. The splats differ only in size, seed and droplet count. The dust, flash
 * and tracer compute each pixel's colour and alpha directly from distances inside forEachPixel
 * instead of going through paint.
 */
#include "art/Effects.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"
#include "kit/Pcg32.hpp"

namespace assetgen
{

namespace
{

// Fresh blood is dark and glossy; the game tints it no further.
const Rgba BLOOD = rgb(120, 8, 10), BLOOD_DARK = rgb(70, 4, 6), BLOOD_SHEEN = rgb(190, 60, 60);
const Rgba WOOD = rgb(150, 108, 62), WOOD_GRAIN = rgb(96, 64, 34);
const Rgba DUST = rgb(196, 186, 168);
const Rgba FLASH_HOT = rgb(255, 252, 230), FLASH_FLAME = rgb(255, 196, 80), FLASH_EDGE = rgb(240, 110, 30);
const Rgba TRACER_HEAD = rgb(255, 246, 210), TRACER_TAIL = rgb(255, 170, 70);

Material bloodSurface(std::uint32_t seed)
{
    const Albedo albedo = [seed](Vec p)
    { return mix(BLOOD_DARK, BLOOD, 0.55f + 0.45f * fbmFree(p, 5, 2, seed)); };
    return {albedo, 3, 0.35f, 18};
}

// A splash: a ragged blob with droplets thrown around it.
Canvas splat(int size, std::uint32_t seed, int droplets)
{
    Canvas c(size, size);
    // The generator is seeded from the splat's seed, so each splat is reproducible. Each droplet
    // draws its angle, then its distance, then its radius, in that order.
    Pcg32 random(seed);
    const float half = size / 2.0f;
    // The core blob has radius 0.22 × size (5.28 px at size 24) before it is roughened.
    Sdf shape = roughen(circle({half, half}, size * 0.22f), size * 0.07f, size * 0.18f, seed);
    for (int i = 0; i < droplets; ++i)
    {
        const float angle = random.range(0, 2 * PI);
        // Droplets land in a ring 0.26 to 0.42 of size from the centre (6.24 to 10.08 px at size
        // 24). With the largest radius of 0.07 × size (1.68 px), they still end before the 12 px
        // half-width.
        const float distance = random.range(size * 0.26f, size * 0.42f);
        const Vec at{half + std::cos(angle) * distance, half + std::sin(angle) * distance};
        shape = unite(shape, circle(at, random.range(0.7f, size * 0.07f)));
    }
    // Uses seed + 1 so the surface shading does not follow the same noise as the outline.
    paint(c, shape, bloodSurface(seed + 1));
    return c;
}

} // namespace

Canvas bloodDrop()
{
    Canvas c(8, 8);
    paint(c, circle({4, 4}, 2.6f), bloodSurface(301));
    // A small translucent highlight up and to the left of centre, painted over the drop.
    paint(c, circle({3.2f, 3.2f}, 0.7f), flat(withAlpha(BLOOD_SHEEN, 0.7f), 0));
    return c;
}

Canvas bloodSplat1()
{
    return splat(24, 311, 5);
}

Canvas bloodSplat2()
{
    return splat(24, 322, 7);
}

Canvas bloodSplat3()
{
    return splat(20, 333, 3);
}

Canvas bloodPool()
{
    constexpr int SIZE = 72;
    Canvas c(SIZE, SIZE);
    // Two overlapping ellipses, rotated opposite ways and then roughened, give an irregular
    // outline.
    const Sdf pool =
        roughen(unite(ellipse({36, 37}, {22, 18}, 0.4f), ellipse({30, 31}, {14, 16}, -0.3f)), 3.5f, 9, 341);
    const Albedo albedo = [](Vec p)
    {
        // Deeper towards the middle, where the pool is thickest.
        const float fromMiddle = length(p - Vec{34, 35}) / 26.0f;
        // fromMiddle is 0 at (34, 35) and reaches 1 at 26 px away. The mix factor therefore rises
        // from 0.35 at the centre to 1 at that radius, before the noise term scales it by 0.8 to
        // 1.
        return mix(BLOOD_DARK, BLOOD,
                   clamp01(0.35f + 0.65f * fromMiddle) * (0.8f + 0.2f * fbmFree(p, 6, 2, 342)));
    };
    paint(c, pool, {albedo, 8, 0.3f, 22});
    // A thin, see-through rim where the pool runs out.
    forEachPixel(c,
                 [&](int x, int y, Rgba px)
                 {
                     const float d = pool({x + 0.5f, y + 0.5f});
                     // The edges are given from -1 to -5, so the factor is 0 near the outline and
                     // 1 more than 5 px inside. Alpha is scaled from 0.85 at the rim up to 1 in
                     // the interior.
                     px.a *= 0.85f + 0.15f * smoothstep(-1, -5, d);
                     return px;
                 });
    return c;
}

Canvas splinter()
{
    Canvas c(16, 6);
    const Sdf shard = polygon({{0.5f, 3.2f}, {4, 1.2f}, {13, 1.6f}, {15.5f, 2.8f}, {12, 4.6f}, {3, 4.4f}});
    const Albedo grain = [](Vec p)
    {
        // The absolute sine of y, with its phase warped by noise, gives wavy stripes along the
        // shard's length.
        const float line = std::fabs(std::sin(p.y * 3.1f + fbmFree(p, 4, 2, 351) * 2));
        return mix(WOOD_GRAIN, WOOD, 0.55f + 0.45f * line);
    };
    paint(c, shard, {grain, 1, 0.1f, 10});
    return c;
}

Canvas dust()
{
    constexpr int SIZE = 32;
    Canvas c(SIZE, SIZE);
    forEachPixel(c,
                 [](int x, int y, Rgba)
                 {
                     const Vec p{x + 0.5f, y + 0.5f};
                     // Normalised so it reaches 1 at 15 px from the centre. The puff fades from
                     // 0.2 of that radius (3 px) outward and is fully transparent beyond 15 px,
                     // including the corners.
                     const float fromMiddle = length(p - Vec{16, 16}) / 15.0f;
                     const float puff =
                         (1 - smoothstep(0.2f, 1.0f, fromMiddle)) * (0.55f + 0.45f * fbmFree(p, 7, 3, 361));
                     return withAlpha(DUST, 0.8f * puff);
                 });
    return c;
}

Canvas muzzleFlash()
{
    constexpr int W = 24, H = 32;
    Canvas c(W, H);
    // The root sits at (12, 27), 5 px above the bottom in the middle.
    const Vec root{W / 2.0f, H - 5.0f};
    // Three tongues of flame: a long one ahead, two short ones thrown sideways.
    const Sdf flame = unite(
        capsule(root, {W / 2.0f, 3}, 5.5f, 1.2f),
        unite(capsule(root, {4, H - 13.0f}, 3.5f, 0.8f), capsule(root, {W - 4.0f, H - 13.0f}, 3.5f, 0.8f)));
    forEachPixel(c,
                 [&](int x, int y, Rgba)
                 {
                     const Vec p{x + 0.5f, y + 0.5f};
                     const float d = flame(p);
                     // heat is 1 at the root and 0 by 14 px away. Squaring it in the colour mix
                     // keeps the white-hot core tight.
                     const float heat = clamp01(1 - length(p - root) / 14.0f);
                     Rgba col = mix(mix(FLASH_EDGE, FLASH_FLAME, clamp01(-d / 2.5f)), FLASH_HOT, heat * heat);
                     // The 0.5 - d term gives about a one-pixel soft edge. Inside the flame, alpha
                     // is scaled from 0.75 up to 1 by heat.
                     col.a = clamp01(0.5f - d) * (0.75f + 0.25f * heat);
                     // A faint glow around the flames.
                     col.a = std::max(col.a, 0.35f * std::exp(-std::max(0.0f, d) / 2.0f) * heat);
                     return col;
                 });
    return c;
}

Canvas tracer()
{
    constexpr int W = 6, H = 64;
    Canvas c(W, H);
    forEachPixel(c,
                 [](int x, int y, Rgba)
                 {
                     const float along = (y + 0.5f) / H; // 0 at the head, 1 at the tail
                     // across is 0 on the centre line and 1 at the side edges. The core stays
                     // fully opaque within 0.15 of the centre.
                     const float across = std::fabs(x + 0.5f - W / 2.0f) / (W / 2.0f);
                     const float core = 1 - smoothstep(0.15f, 1.0f, across);
                     Rgba col = mix(TRACER_HEAD, TRACER_TAIL, along);
                     // Alpha falls off quadratically along the trail: halfway down (along 0.5) it
                     // is a quarter of the core value.
                     col.a = core * (1 - along) * (1 - along);
                     return col;
                 });
    return c;
}

} // namespace assetgen
