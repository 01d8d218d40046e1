/*
 * Paints a 100x100 reinforced door sprite in layers: planks on a dark backing, then a steel X
 * brace, the frame, a centre boss and rivets, with rust streaks over everything last. Each steel
 * part casts its shadow before it is painted, so the shadow falls on the layers below it but not
 * on the part itself. The order of calls in doorSprite matters, because each layer paints over the
 * ones before it.
 */
#include "art/Door.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

#include <vector>

namespace assetgen
{

namespace
{

// Boards alone would smear when squashed; the steel frame and X brace keep it reading as a door.
constexpr int DOOR_SIZE = 100, PLANK_COUNT = 6;
constexpr std::uint32_t PLANK_SEED = 900;
const Vec DOOR_CENTRE{50, 50};
const Vec BRACE_TOP_LEFT{14, 14}, BRACE_BOTTOM_RIGHT{86, 86}, BRACE_TOP_RIGHT{86, 14},
    BRACE_BOTTOM_LEFT{14, 86};
const Rgba STEEL = rgb(96, 100, 106), BACKING = rgb(40, 28, 18), RIVET = rgb(150, 152, 156);
const Rgba PLANK_LIGHT = rgb(150, 104, 60), PLANK_DARK = rgb(112, 74, 42), RUST = rgb(120, 60, 30);

// Shadows of the steel parts fall down and to the right.
void castSteelShadow(Canvas& c, const Sdf& part)
{
    castShadow(c, part, {1.5f, 2}, 2, 0.5f);
}

Albedo plankWood(int i, std::uint32_t seed)
{
    return [=](Vec p)
    {
        // The noise is scaled 0.35 in x but only 0.04 in y, so the grain runs long down each
        // vertical plank.
        const float g = valueNoise(p.x * 0.35f, p.y * 0.04f, 0, 0, seed);
        const float rings = 0.5f + 0.5f * std::sin((g * 6 + p.x * 0.3f) * PI);
        // The plank's tone depends only on its index and the fixed seed 901, not on the seed
        // passed in.
        const Rgba base = mix(PLANK_LIGHT, PLANK_DARK, hash2(i, 0, 901));
        return scale(base, 0.8f + 0.25f * rings + 0.1f * fbmFree(p, 8, 2, seed + 5));
    };
}

// Vertical planks on a dark backing.
void paintPlanks(Canvas& c)
{
    paint(c, box(DOOR_CENTRE, {49.5f, 49.5f}, 2), flat(BACKING, 0));
    for (int i = 0; i < PLANK_COUNT; ++i)
    {
        // Planks sit 14 px apart and are 13.2 px wide, so a 0.8 px strip of backing shows between
        // them. The six planks span x from 8 to 91.2.
        const float x0 = 8 + i * 14.0f, x1 = x0 + 13.2f;
        const std::uint32_t seed = PLANK_SEED + static_cast<std::uint32_t>(i);
        paint(c, rectXY(x0, 4, x1, 96, 1), {plankWood(i, seed), 3, 0.06f, 10});
    }
}

// Steel X brace, drawn as two straps.
void paintBrace(Canvas& c)
{
    const Sdf straps = unite(capsule(BRACE_TOP_LEFT, BRACE_BOTTOM_RIGHT, 5.2f),
                             capsule(BRACE_TOP_RIGHT, BRACE_BOTTOM_LEFT, 5.2f));
    castSteelShadow(c, straps);
    paint(c, straps, flat(STEEL, 3, 0.35f, 18));
}

void paintFrame(Canvas& c)
{
    // The frame is the ring between an outer box of half-size 50 and an inner box of half-size 40,
    // which leaves about 10 px of steel around the edge.
    const Sdf frame = subtract(box(DOOR_CENTRE, {50, 50}, 3), box(DOOR_CENTRE, {40, 40}, 1.5f));
    castSteelShadow(c, frame);
    paint(c, frame, {[](Vec p) { return scale(STEEL, 0.9f + 0.2f * fbmFree(p, 6, 3, 950)); }, 4, 0.4f, 18});
}

// Centre boss where the straps cross.
void paintBoss(Canvas& c)
{
    const Sdf boss = circle(DOOR_CENTRE, 9);
    castSteelShadow(c, boss);
    paint(c, boss, flat(scale(STEEL, 0.9f), 6, 0.5f, 20));
    paint(c, circle(DOOR_CENTRE, 4), flat(scale(STEEL, 0.7f), 3, 0.4f, 20));
}

// Rivets around the frame and along the straps.
std::vector<Vec> rivetSpots()
{
    std::vector<Vec> rivets;
    for (float t : {5.0f, 27.5f, 50.0f, 72.5f, 95.0f})
    {
        rivets.push_back({t, 5});
        rivets.push_back({t, 95});
        // Skips t = 5 and t = 95 on the left and right sides, because the top and bottom rows
        // already place those corners. This gives 5 + 5 + 3 + 3 = 16 frame rivets.
        if (t > 6 && t < 94)
        {
            rivets.push_back({5, t});
            rivets.push_back({95, t});
        }
    }
    // Puts two rivets on each strap on either side of the centre boss. For example, t = 0.32 lands
    // about 18 px from the centre, clear of the boss's 9 px radius. This adds 8 rivets, for 24 in
    // total.
    for (float t : {0.18f, 0.32f, 0.68f, 0.82f})
    {
        rivets.push_back(lerp(BRACE_TOP_LEFT, BRACE_BOTTOM_RIGHT, t));
        rivets.push_back(lerp(BRACE_TOP_RIGHT, BRACE_BOTTOM_LEFT, t));
    }
    return rivets;
}

void paintRivets(Canvas& c)
{
    for (const Vec& r : rivetSpots())
    {
        castShadow(c, circle(r, 1.8f), {0.8f, 1}, 0.8f, 0.5f);
        paint(c, circle(r, 1.9f), flat(RIVET, 1.9f, 0.6f, 16));
    }
}

// Rust streaks running down the whole door.
void rust(Canvas& c)
{
    forEachPixel(c,
                 [](int x, int y, Rgba col)
                 {
                     // Fully transparent pixels are returned unchanged, and RUST is given the
                     // pixel's own alpha, so the rust never adds coverage where the door has none.
                     if (col.a <= 0)
                         return col;
                     // Squashing y by 0.3 stretches the noise vertically into streaks.
                     const float r = fbmFree({x + 0.5f, y * 0.3f}, 5, 3, 960);
                     return mix(col, withAlpha(RUST, col.a), 0.35f * smoothstep(0.6f, 0.8f, r));
                 });
}

} // namespace

Canvas doorSprite()
{
    Canvas c(DOOR_SIZE, DOOR_SIZE);
    paintPlanks(c);
    paintBrace(c);
    paintFrame(c);
    paintBoss(c);
    paintRivets(c);
    rust(c);
    return c;
}

} // namespace assetgen
