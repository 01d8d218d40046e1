#include "art/FloorTextures.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"
#include "kit/Pcg32.hpp"

namespace assetgen
{

// Default floor: warm wooden boards running left to right with staggered butt joints.
Canvas woodFloor()
{
    Canvas c = Canvas::tiling(128);
    const int P = c.period(), rows = 8;
    auto rowStart = [&](int r) { return r * P / rows; };
    Pcg32 rng(101);
    std::vector<std::vector<float>> joints(rows), tones(rows);
    for (int r = 0; r < rows; ++r)
    {
        const float first = rng.range(0, static_cast<float>(P));
        joints[r] = {first, first + rng.range(50, 78)};
        tones[r] = {rng.range(-1, 1), rng.range(-1, 1)};
    }
    const float fp = static_cast<float>(P);
    // Signed distance along the row from a joint, wrapped into [-P/2, P/2).
    auto fromJoint = [&](float x, float j) { return std::fmod(x - j + 1.5f * fp, fp) - fp / 2; };
    const Rgba light = rgb(156, 110, 68), dark = rgb(104, 68, 40);
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     int r = rows - 1;
                     while (rowStart(r) > y)
                         --r;
                     const int v = y - rowStart(r), rowH = rowStart(r + 1) - rowStart(r);
                     const float fx = x + 0.5f;
                     const float j0 = joints[r][0], j1 = joints[r][1];
                     const float span = std::fmod(j1 - j0 + 2 * fp, fp);
                     const int board = std::fmod(fx - j0 + 2 * fp, fp) < span ? 0 : 1;
                     const float tone = tones[r][board];
                     const std::uint32_t seed = 500U + static_cast<std::uint32_t>(r * 2 + board);
                     const float u = fx / P, w = (y + 0.5f) / P;
                     const float grain = fbm(u, w, 2, 32, 3, seed);
                     const float rings =
                         0.5f + 0.5f * std::sin((grain * 9 + fbm(u, w, 4, 8, 2, seed + 9) * 3) * PI * 2);
                     const float fibres = valueNoise(u * 64, w * 128, 64, 128, seed + 33);
                     const float t = 0.45f + 0.22f * tone + 0.38f * (rings - 0.5f) + 0.2f * (fibres - 0.5f);
                     Rgba col = mix(dark, light, clamp01(t));
                     // Worn traffic areas and old varnish.
                     col = scale(col, 0.88f + 0.22f * fbm(u, w, 3, 3, 3, 77));
                     // Bevel: dark seam between rows, lit upper edge, shaded lower edge.
                     if (v == 0)
                         col = scale(col, 0.35f);
                     else if (v == 1)
                         col = scale(col, 1.18f);
                     else if (v == rowH - 1)
                         col = scale(col, 0.72f);
                     // Butt joints: dark cut with a highlight on its right, a pair of nails beside it.
                     for (float j : joints[r])
                     {
                         const float dx = fromJoint(fx, j);
                         if (std::fabs(dx) < 0.75f)
                             col = scale(col, 0.35f);
                         else if (dx > 0.75f && dx < 1.75f)
                             col = scale(col, 1.15f);
                         for (float ny : {4.5f, rowH - 4.5f})
                         {
                             const float d = length({dx - 3.5f, (v + 0.5f) - ny});
                             if (d < 1.2f)
                                 col = mix(col, rgb(60, 46, 34), 0.7f * clamp01(1.3f - d));
                         }
                     }
                     return col;
                 });
    c.closeSeam();
    return c;
}

// Kitchen floor: glazed ceramic in a soft checker with grout and grime.
Canvas tileFloor()
{
    Canvas c = Canvas::tiling(64);
    const int P = c.period(), split = 32; // two tiles per period: 32 and 31 px
    const Rgba cream = rgb(204, 198, 180), slate = rgb(98, 116, 118), grout = rgb(112, 106, 96);
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const int tx = x < split ? 0 : 1, ty = y < split ? 0 : 1;
                     const int lx = x - tx * split, ly = y - ty * split;
                     const int tw = tx ? P - split : split, th = ty ? P - split : split;
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     if (lx == 0 || ly == 0 || lx == tw - 1 || ly == th - 1)
                         return scale(grout, 0.85f + 0.3f * fbm(u, v, 16, 16, 2, 5));
                     Rgba base = ((tx + ty) % 2 == 0) ? cream : slate;
                     base = scale(base, 0.92f + 0.14f * fbm(u, v, 4, 4, 3, 11U + tx * 3U + ty));
                     if (lx == 1 || ly == 1)
                         base = scale(base, 1.14f);
                     if (lx == tw - 2 || ly == th - 2)
                         base = scale(base, 0.8f);
                     // Grime settles along the grout.
                     const float edge = std::min(std::min(lx, tw - 1 - lx), std::min(ly, th - 1 - ly)) + 0.5f;
                     base = scale(base, 1 - 0.25f * (1 - smoothstep(1, 5, edge)) * fbm(u, v, 8, 8, 3, 23));
                     // Soft sheen towards the upper left of each tile.
                     base = scale(base, 1 + 0.06f * (1 - (lx + ly) / (2.0f * split)));
                     return mix(base, rgb(90, 80, 62),
                                0.25f * smoothstep(0.6f, 0.85f, fbm(u, v, 2, 2, 4, 91)));
                 });
    c.closeSeam();
    return c;
}

// Garage floor: stained poured concrete with saw cuts, pits and hairline cracks.
Canvas concreteFloor()
{
    Canvas c = Canvas::tiling(128);
    const int P = c.period();
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     Rgba col = mix(rgb(98, 98, 94), rgb(146, 145, 138), fbm(u, v, 4, 4, 5, 301));
                     col = scale(col, 0.93f + 0.12f * hash2(x, y, 302));
                     col =
                         mix(col, rgb(84, 74, 58), 0.55f * smoothstep(0.55f, 0.75f, fbm(u, v, 3, 3, 4, 303)));
                     col = scale(col, 1 - 0.18f * smoothstep(0.5f, 0.8f, fbm(u, v, 2, 2, 3, 304)));
                     if (x == 0 || y == 0)
                         col = scale(col, 0.55f);
                     else if (x == 1 || y == 1)
                         col = scale(col, 1.12f);
                     return col;
                 });
    Pcg32 rng(305);
    for (int i = 0; i < 40; ++i)
    {
        const Vec p{rng.range(0, P), rng.range(0, P)};
        const float r = rng.range(0.5f, 1.3f);
        paint(c, circle(p, r), flat(rgb(60, 58, 54, 0.8f), 0), around(p, r + 1));
        paint(c, circle(p + Vec{0.7f, 0.7f}, r * 0.6f), flat(rgb(170, 168, 160, 0.35f), 0), around(p, r + 2));
    }
    for (int k = 0; k < 2; ++k)
    {
        Vec p{rng.range(0, P), rng.range(0, P)};
        float ang = rng.range(0, 2 * PI);
        const int steps = 4 + rng.below(5);
        for (int i = 0; i < steps; ++i)
        {
            ang += rng.range(-0.6f, 0.6f);
            const Vec q = p + Vec{std::cos(ang), std::sin(ang)} * rng.range(3, 7);
            paint(c, capsule(p, q, 0.4f), flat(rgb(60, 58, 54, 0.55f), 0), around(p, 9));
            p = q;
        }
    }
    c.closeSeam();
    return c;
}

// Office and hall: worn burgundy carpet with a woven diamond motif, flattened where people walked.
Canvas carpetFloor()
{
    Canvas c = Canvas::tiling(64);
    const int P = c.period();
    const float cell = P / 2.0f, half = cell / 2;
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     const float fibre = hash2(x, y, 401) * 0.6f + hash2(x / 2, y, 402) * 0.4f;
                     Rgba col = mix(rgb(96, 30, 36), rgb(136, 48, 52), fibre);
                     // Diamond lattice, two per period: a gold thread and a darker heart.
                     const float px = std::fabs(std::fmod(x + 0.5f, cell) - half),
                                 py = std::fabs(std::fmod(y + 0.5f, cell) - half);
                     const float dd = px + py;
                     if (std::fabs(dd - half) < 1.2f)
                         col = mix(col, rgb(160, 124, 70), 0.55f * (0.7f + 0.3f * fibre));
                     else if (dd < 7)
                         col = mix(col, rgb(64, 28, 40), 0.55f);
                     else if (std::fabs(dd - 10) < 0.8f)
                         col = mix(col, rgb(160, 124, 70), 0.3f);
                     const float worn = smoothstep(0.45f, 0.75f, fbm(u, v, 2, 2, 4, 403));
                     col = mix(col, mix(col, rgb(128, 98, 90), 0.55f), worn);
                     return scale(col, 0.82f + 0.26f * fbm(u, v, 4, 4, 3, 404));
                 });
    c.closeSeam();
    return c;
}

// Ground outside the building: trampled dark grass over dirt, with a few stones.
Canvas grassFloor()
{
    Canvas c = Canvas::tiling(128);
    const int P = c.period();
    std::vector<float> cover(static_cast<size_t>(P * P));
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     const float g = fbm(u, v, 3, 3, 5, 601);
                     cover[static_cast<size_t>(y * P + x)] = g;
                     Rgba dirt = mix(rgb(62, 50, 36), rgb(92, 76, 54), fbm(u, v, 8, 8, 3, 602));
                     dirt = scale(dirt, 0.9f + 0.2f * hash2(x, y, 603));
                     const Rgba turf = mix(rgb(38, 56, 26), rgb(62, 82, 36), fbm(u, v, 16, 16, 2, 604));
                     return mix(dirt, turf, smoothstep(0.42f, 0.62f, g));
                 });
    Pcg32 rng(605);
    for (int i = 0; i < 1400; ++i)
    {
        const Vec p{rng.range(0, P), rng.range(0, P)};
        const float g = cover[static_cast<size_t>(static_cast<int>(p.y) * P + static_cast<int>(p.x))];
        if (rng.uniform() > smoothstep(0.4f, 0.68f, g))
            continue;
        // Blades lean mostly one way, as if trodden.
        const float ang = -PI / 2 + rng.range(-0.9f, 0.9f) + 0.4f;
        const float len = rng.range(2.5f, 6.0f);
        const Vec q = p + Vec{std::cos(ang), std::sin(ang)} * len;
        const float t = rng.uniform();
        const Rgba col = mix(rgb(34, 52, 22), rgb(96, 118, 52), t * t);
        paint(c, capsule(p, q, 0.7f, 0.25f), flat(withAlpha(col, 0.9f), 0), around(p, len + 2));
    }
    for (int i = 0; i < 7; ++i)
    {
        const Vec p{rng.range(0, P), rng.range(0, P)};
        const float r = rng.range(1.0f, 2.2f);
        const Rgba stone = mix(rgb(70, 66, 58), rgb(104, 98, 86), rng.uniform());
        paint(c, circle(p + Vec{0.6f, 0.8f}, r), flat(rgb(20, 16, 10, 0.5f), 0), around(p, r + 2));
        paint(c, ellipse(p, {r, r * rng.range(0.6f, 1.0f)}, rng.range(0, PI)), flat(stone, r, 0.05f),
              around(p, r + 2));
    }
    c.closeSeam();
    return c;
}

} // namespace assetgen
