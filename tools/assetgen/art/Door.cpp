#include "art/Door.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

namespace assetgen
{

Canvas doorSprite()
{
    const int S = 100;
    Canvas c(S, S);
    const Rgba steel = rgb(96, 100, 106);
    // Boards alone would smear when squashed; the steel frame and X brace keep it reading as a door.
    const Sdf panel = box({50, 50}, {49.5f, 49.5f}, 2);
    paint(c, panel, flat(rgb(40, 28, 18), 0));
    for (int i = 0; i < 6; ++i)
    {
        const float x0 = 8 + i * 14.0f, x1 = x0 + 13.2f;
        const std::uint32_t seed = 900U + static_cast<std::uint32_t>(i);
        const Sdf plank = rectXY(x0, 4, x1, 96, 1);
        paint(c, plank,
              {[=](Vec p)
               {
                   const float g = valueNoise(p.x * 0.35f, p.y * 0.04f, 0, 0, seed);
                   const float rings = 0.5f + 0.5f * std::sin((g * 6 + p.x * 0.3f) * PI);
                   const Rgba base = mix(rgb(150, 104, 60), rgb(112, 74, 42), hash2(i, 0, 901));
                   return scale(base, 0.8f + 0.25f * rings + 0.1f * fbmFree(p, 8, 2, seed + 5));
               },
               3, 0.06f, 10});
    }
    // Steel X brace, drawn as two straps with a shared centre boss.
    const Sdf strapA = capsule({14, 14}, {86, 86}, 5.2f), strapB = capsule({86, 14}, {14, 86}, 5.2f);
    const Sdf straps = unite(strapA, strapB);
    castShadow(c, straps, {1.5f, 2}, 2, 0.5f);
    paint(c, straps, flat(steel, 3, 0.35f, 18));
    // Frame.
    const Sdf frame = subtract(box({50, 50}, {50, 50}, 3), box({50, 50}, {40, 40}, 1.5f));
    castShadow(c, frame, {1.5f, 2}, 2, 0.5f);
    paint(c, frame, {[&](Vec p) { return scale(steel, 0.9f + 0.2f * fbmFree(p, 6, 3, 950)); }, 4, 0.4f, 18});
    // Centre boss where the straps cross.
    const Sdf boss = circle({50, 50}, 9);
    castShadow(c, boss, {1.5f, 2}, 2, 0.5f);
    paint(c, boss, flat(scale(steel, 0.9f), 6, 0.5f, 20));
    paint(c, circle({50, 50}, 4), flat(scale(steel, 0.7f), 3, 0.4f, 20));
    // Rivets on the frame and along the straps.
    std::vector<Vec> rivets;
    for (float t : {5.0f, 27.5f, 50.0f, 72.5f, 95.0f})
    {
        rivets.push_back({t, 5});
        rivets.push_back({t, 95});
        if (t > 6 && t < 94)
        {
            rivets.push_back({5, t});
            rivets.push_back({95, t});
        }
    }
    for (float t : {0.18f, 0.32f, 0.68f, 0.82f})
    {
        rivets.push_back(lerp({14, 14}, {86, 86}, t));
        rivets.push_back(lerp({86, 14}, {14, 86}, t));
    }
    for (const Vec& r : rivets)
    {
        castShadow(c, circle(r, 1.8f), {0.8f, 1}, 0.8f, 0.5f);
        paint(c, circle(r, 1.9f), flat(rgb(150, 152, 156), 1.9f, 0.6f, 16));
    }
    // Rust streaks.
    forEachPixel(c,
                 [&](int x, int y, Rgba col)
                 {
                     if (col.a <= 0)
                         return col;
                     const float r = fbmFree({x + 0.5f, y * 0.3f}, 5, 3, 960);
                     return mix(col, withAlpha(rgb(120, 60, 30), col.a), 0.35f * smoothstep(0.6f, 0.8f, r));
                 });
    return c;
}

} // namespace assetgen
