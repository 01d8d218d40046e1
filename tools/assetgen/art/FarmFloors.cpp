/*
 * Generates three seamless farm floor textures. Each one makes a tiling canvas, fills every texel
 * from noise sampled at period-relative coordinates, scatters seeded marks, and finally calls
 * closeSeam. The dirt floor draws its pebbles and straws from a single Pcg32 in a fixed order, so
 * changing the pebble count moves every straw. The flagstones are a Voronoi pattern of jittered
 * centres measured with wrap-around distance, so slabs and joints continue across the tile edge.
 */
#include "art/FarmFloors.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"
#include "kit/Pcg32.hpp"

#include <vector>

namespace assetgen
{

namespace
{

float texCoord(int i, int period)
{
    // Returns the centre of texel i as a fraction of the period; for example, period 4 gives
    // 0.125, 0.375, 0.625 and 0.875.
    return (i + 0.5f) / period;
}

// A stalk of straw: a thin pale capsule, lit along its length.
void paintStraw(Canvas& c, Pcg32& rng, float period, float minLength, float maxLength, float opacity)
{
    const Vec p{rng.range(0, period), rng.range(0, period)};
    // Only half a turn is drawn, because a capsule looks the same from either end, so [0, π)
    // already covers every direction.
    const float ang = rng.range(0, PI);
    const float len = rng.range(minLength, maxLength);
    const Vec q = p + Vec{std::cos(ang), std::sin(ang)} * len;
    const Rgba col = mix(rgb(150, 118, 54), rgb(222, 192, 112), rng.uniform());
    // The bound passed is centred on the stalk's midpoint with radius len/2 + 2. That covers the
    // whole capsule, since its radius is at most 0.85.
    paint(c, capsule(p, q, rng.range(0.5f, 0.85f)), flat(withAlpha(col, opacity), 0.8f, 0.12f, 16),
          around(lerp(p, q, 0.5f), len / 2 + 2));
}


constexpr int DIRT_SIZE = 256, DIRT_PEBBLES = 200, DIRT_STRAWS = 50;
constexpr std::uint32_t DIRT_MARKS_SEED = 1101;
const Rgba EARTH_DARK = rgb(74, 54, 36), EARTH_LIGHT = rgb(128, 98, 66), MUD = rgb(52, 40, 30);

Rgba dirtTexel(int x, int y, int period)
{
    const float u = texCoord(x, period), v = texCoord(y, period);
    Rgba col = mix(EARTH_DARK, EARTH_LIGHT, 0.35f + 0.4f * fbm(u, v, 8, 8, 4, 1102));
    // Darker and wet in small hollows; even tones elsewhere, so the tiling does not show across a yard.
    col = mix(col, MUD, 0.35f * smoothstep(0.62f, 0.8f, fbm(u, v, 6, 6, 3, 1104)));
    // A per-texel hash adds speckle finer than any of the noise layers.
    return scale(col, 0.9f + 0.2f * hash2(x, y, 1105));
}

void paintPebble(Canvas& c, Pcg32& rng, float period)
{
    const Vec p{rng.range(0, period), rng.range(0, period)};
    const float r = rng.range(0.7f, 1.8f);
    const Rgba stone = mix(rgb(96, 88, 76), rgb(150, 140, 124), rng.uniform());
    // The shadow goes first, offset (0.5, 0.7) down and to the right, and the stone is painted
    // over it.
    paint(c, circle(p + Vec{0.5f, 0.7f}, r), flat(rgb(30, 20, 12, 0.45f), 0), around(p, r + 2));
    paint(c, ellipse(p, {r, r * rng.range(0.6f, 1.0f)}, rng.range(0, PI)), flat(stone, r, 0.06f),
          around(p, r + 2));
}


constexpr int STRAW_SIZE = 128, STRAW_STALKS = 2600;
constexpr std::uint32_t STRAW_SEED = 1201;
const Rgba BOARD_UNDER = rgb(70, 52, 32), STRAW_BED = rgb(150, 120, 62);

Rgba strawBedTexel(int x, int y, int period)
{
    const float u = texCoord(x, period), v = texCoord(y, period);
    // Boards show through where the straw is thin.
    const float thin = smoothstep(0.55f, 0.8f, fbm(u, v, 3, 3, 4, 1202));
    const Rgba bed = scale(STRAW_BED, 0.75f + 0.35f * fbm(u, v, 8, 8, 3, 1203));
    // Where the straw is thin, the texel mixes up to 80% towards the board colour.
    return mix(bed, BOARD_UNDER, 0.8f * thin);
}


// Stones per period along each axis.
constexpr int FLAG_SIZE = 192, FLAG_STONES_PER_SIDE = 4;
constexpr std::uint32_t FLAG_SEED = 1301;
constexpr float JOINT_WIDTH = 1.6f;
const Rgba SLATE_DARK = rgb(78, 84, 90), SLATE_LIGHT = rgb(132, 136, 134), MORTAR = rgb(168, 160, 142);

// The two nearest stone centres of a texel on the wrapping plane, and the stone it belongs to.
struct NearestStones
{
    float first, second;
    std::size_t stone;
};

float wrappedDistance(Vec a, Vec b, float period)
{
    float dx = std::fabs(a.x - b.x), dy = std::fabs(a.y - b.y);
    // Each axis takes the shorter way around the period. For example, with period 190, x = 2 and x
    // = 188 are 4 apart, not 186.
    dx = std::min(dx, period - dx);
    dy = std::min(dy, period - dy);
    return length({dx, dy});
}

NearestStones nearestStones(Vec p, const std::vector<Vec>& centres, float period)
{
    NearestStones n{1e9f, 1e9f, 0};
    for (std::size_t i = 0; i < centres.size(); ++i)
    {
        const float d = wrappedDistance(p, centres[i], period);
        // A new nearest centre pushes the old nearest into second place; otherwise the distance
        // can still replace the second.
        if (d < n.first)
        {
            n.second = n.first;
            n.first = d;
            n.stone = i;
        }
        else if (d < n.second)
            n.second = d;
    }
    return n;
}

Rgba flagstoneTexel(const std::vector<Vec>& centres, int x, int y, int period)
{
    const float fp = static_cast<float>(period);
    const float u = texCoord(x, period), v = texCoord(y, period);
    const NearestStones n = nearestStones({x + 0.5f, y + 0.5f}, centres, fp);
    // Half the difference of the two distances approximates the distance to the joint.
    const float joint = (n.second - n.first) / 2;
    // Texels within 1.6 of the joint line on either side become mortar, so the joints come out
    // about 3.2 px wide.
    if (joint < JOINT_WIDTH)
        return scale(MORTAR, 0.8f + 0.25f * fbm(u, v, 16, 16, 2, 1302));
    // Keyed to the stone index, so every texel of a slab shares one tone. The noise seed is offset
    // by the stone as well, so each slab gets its own surface pattern.
    const float tone = hash2(static_cast<int>(n.stone), 0, 1303);
    Rgba col = mix(SLATE_DARK, SLATE_LIGHT, 0.25f + 0.55f * tone);
    col = scale(col, 0.85f + 0.25f * fbm(u, v, 6, 6, 4, 1304 + static_cast<std::uint32_t>(n.stone)));
    // Worn smooth in the middle, chipped dark at the edges.
    return scale(col, 0.78f + 0.22f * smoothstep(JOINT_WIDTH, JOINT_WIDTH + 4, joint));
}

// Stone centres on a jittered lattice, so the slabs come out of even size.
std::vector<Vec> stoneCentres(float period)
{
    Pcg32 rng(FLAG_SEED);
    std::vector<Vec> centres;
    // Each cell is a quarter of the period. Odd rows shift half a cell, like brickwork, and the
    // ±0.25-cell jitter keeps centres apart. A shifted centre can pass the period; wrappedDistance
    // still measures it as wrapping around.
    const float cell = period / FLAG_STONES_PER_SIDE;
    for (int j = 0; j < FLAG_STONES_PER_SIDE; ++j)
        for (int i = 0; i < FLAG_STONES_PER_SIDE; ++i)
            centres.push_back({(i + 0.5f + (j % 2) * 0.5f + rng.range(-0.25f, 0.25f)) * cell,
                               (j + 0.5f + rng.range(-0.25f, 0.25f)) * cell});
    return centres;
}

} // namespace

Canvas dirtFloor()
{
    Canvas c = Canvas::tiling(DIRT_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return dirtTexel(x, y, P); });
    Pcg32 rng(DIRT_MARKS_SEED);
    for (int i = 0; i < DIRT_PEBBLES; ++i)
        paintPebble(c, rng, static_cast<float>(P));
    for (int i = 0; i < DIRT_STRAWS; ++i)
        paintStraw(c, rng, static_cast<float>(P), 3, 7, 0.7f);
    c.closeSeam();
    return c;
}

Canvas strawFloor()
{
    Canvas c = Canvas::tiling(STRAW_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return strawBedTexel(x, y, P); });
    Pcg32 rng(STRAW_SEED);
    for (int i = 0; i < STRAW_STALKS; ++i)
        paintStraw(c, rng, static_cast<float>(P), 4, 11, 0.9f);
    c.closeSeam();
    return c;
}

Canvas flagstoneFloor()
{
    Canvas c = Canvas::tiling(FLAG_SIZE);
    const int P = c.period();
    const std::vector<Vec> centres = stoneCentres(static_cast<float>(P));
    forEachTexel(c, [&](int x, int y) { return flagstoneTexel(centres, x, y, P); });
    c.closeSeam();
    return c;
}

} // namespace assetgen
