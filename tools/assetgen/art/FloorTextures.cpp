/*
 * Generates five seamless floor textures: wood boards, checker tiles, concrete, carpet and grass.
 * Each public function makes a tiling canvas, fills each texel through a per-texel function that
 * takes the period, scatters seeded marks (concrete and grass only), and ends with closeSeam. The
 * wood floor lays out its rows and butt joints once from a fixed seed, and every texel reads that
 * layout. The grass floor writes a cover map while its texels are filled, and the blade placement
 * then reads it, so the fill has to run before any blade is drawn.
 */
#include "art/FloorTextures.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"
#include "kit/Pcg32.hpp"

#include <array>
#include <vector>

namespace assetgen
{

namespace
{

// Texture coordinate of a texel centre, in [0,1) over one period.
float texCoord(int i, int period)
{
    return (i + 0.5f) / period;
}


constexpr int WOOD_SIZE = 128, WOOD_ROWS = 8;
constexpr std::uint32_t WOOD_LAYOUT_SEED = 101, WOOD_GRAIN_SEED = 500, WOOD_WEAR_SEED = 77;
const Rgba WOOD_LIGHT = rgb(156, 110, 68), WOOD_DARK = rgb(104, 68, 40), NAIL = rgb(60, 46, 34);

// Each row holds two boards, meeting at two butt joints; tones (-1..1) shade the boards apart.
struct BoardRow
{
    std::array<float, 2> joints;
    std::array<float, 2> tones;
};

// Draws from a fixed seed in a fixed order, so the layout never depends on the grain or wear
// seeds. The second joint lies 50 to 78 px past the first and may run past the period; boardAt and
// fromJoint wrap it.
std::vector<BoardRow> boardRows(int period)
{
    Pcg32 rng(WOOD_LAYOUT_SEED);
    std::vector<BoardRow> rows(WOOD_ROWS);
    for (BoardRow& row : rows)
    {
        const float first = rng.range(0, static_cast<float>(period));
        row.joints = {first, first + rng.range(50, 78)};
        row.tones = {rng.range(-1, 1), rng.range(-1, 1)};
    }
    return rows;
}

int rowStart(int r, int period)
{
    // Integer division spreads the leftover pixels. For example, period 127 gives row starts 0,
    // 15, 31, 47, 63, 79, 95 and 111, with r = 8 giving the end at 127.
    return r * period / WOOD_ROWS;
}

int rowAt(int y, int period)
{
    // Searches down from the last row and stops at the first row whose start is not above y. Row 0
    // starts at 0, so any y ≥ 0 stops at r = 0 at the latest.
    int r = WOOD_ROWS - 1;
    while (rowStart(r, period) > y)
        --r;
    return r;
}

// Which of the row's two boards covers x: the one from the first joint up to the second, or the other.
int boardAt(const BoardRow& row, float x, float period)
{
    // span is the wrapped length from the first joint to the second. Adding 2 × period keeps
    // fmod's argument positive, since fmod keeps the sign of its input. For example, with period
    // 127 and joints 100 and 160, span is 60, and x = 10 gives (10 - 100 + 254) mod 127 = 37 < 60,
    // so board 0.
    const float span = std::fmod(row.joints[1] - row.joints[0] + 2 * period, period);
    return std::fmod(x - row.joints[0] + 2 * period, period) < span ? 0 : 1;
}

// Signed distance along the row from a joint, wrapped into [-P/2, P/2).
float fromJoint(float x, float joint, float period)
{
    // Adding 1.5 periods before fmod and then subtracting half a period centres the result. For
    // example, x = 10, joint 100 and period 128 give (10 - 100 + 192) mod 128 - 64 = 38, the
    // distance forward from the joint across the edge.
    return std::fmod(x - joint + 1.5f * period, period) - period / 2;
}

Rgba boardGrain(float u, float w, float tone, std::uint32_t seed)
{
    const float grain = fbm(u, w, 2, 32, 3, seed);
    // rings are sine bands whose phase follows the grain noise, plus a second, finer noise layer
    // to break them up.
    const float rings = 0.5f + 0.5f * std::sin((grain * 9 + fbm(u, w, 4, 8, 2, seed + 9) * 3) * PI * 2);
    const float fibres = valueNoise(u * 64, w * 128, 64, 128, seed + 33);
    // tone shifts a whole board's mix by up to ±0.22, which shades neighbouring boards apart.
    // clamp01 keeps the sum of all the terms a valid mix factor.
    const float t = 0.45f + 0.22f * tone + 0.38f * (rings - 0.5f) + 0.2f * (fibres - 0.5f);
    return mix(WOOD_DARK, WOOD_LIGHT, clamp01(t));
}

// Dark seam between rows, lit upper edge, shaded lower edge.
Rgba rowBevel(Rgba col, int v, int rowH)
{
    // v is y within the row: the top line is darkened to 0.35 as the seam, the next is lit at
    // 1.18, and the row's last line is shaded at 0.72.
    if (v == 0)
        return scale(col, 0.35f);
    if (v == 1)
        return scale(col, 1.18f);
    if (v == rowH - 1)
        return scale(col, 0.72f);
    return col;
}

// Dark cut with a highlight on its right, a pair of nails beside it.
Rgba buttJoint(Rgba col, float dx, int v, int rowH)
{
    // The cut is 1.5 px wide, centred on the joint, with the highlight from 0.75 to 1.75 px to its
    // right.
    if (std::fabs(dx) < 0.75f)
        col = scale(col, 0.35f);
    else if (dx > 0.75f && dx < 1.75f)
        col = scale(col, 1.15f);
    // Nails sit 3.5 px right of the joint and 4.5 px in from the top and bottom of the row. Within
    // 1.2 px of a nail, the colour blends up to 0.7 towards NAIL; for example, d = 1.0 gives 0.7 ×
    // 0.3 = 0.21.
    for (float ny : {4.5f, rowH - 4.5f})
    {
        const float d = length({dx - 3.5f, (v + 0.5f) - ny});
        if (d < 1.2f)
            col = mix(col, NAIL, 0.7f * clamp01(1.3f - d));
    }
    return col;
}

Rgba woodTexel(const std::vector<BoardRow>& rows, int period, int x, int y)
{
    const float fp = static_cast<float>(period);
    const int r = rowAt(y, period);
    const int v = y - rowStart(r, period), rowH = rowStart(r + 1, period) - rowStart(r, period);
    const float fx = x + 0.5f;
    const int board = boardAt(rows[r], fx, fp);
    // Each board in each row gets its own grain seed; for example, row 3, board 1 uses 500 + 7.
    const std::uint32_t seed = WOOD_GRAIN_SEED + static_cast<std::uint32_t>(r * 2 + board);
    // fx / period is the same texel centre that texCoord(x) would give.
    const float u = fx / period, w = texCoord(y, period);
    Rgba col = boardGrain(u, w, rows[r].tones[board], seed);
    // Worn traffic areas and old varnish.
    col = scale(col, 0.88f + 0.22f * fbm(u, w, 3, 3, 3, WOOD_WEAR_SEED));
    col = rowBevel(col, v, rowH);
    // Both joints are tested. fromJoint wraps, so a joint near one edge still marks the texels
    // near the opposite edge.
    for (float j : rows[r].joints)
        col = buttJoint(col, fromJoint(fx, j, fp), v, rowH);
    return col;
}


constexpr int TILE_SIZE = 64;
// Two tiles per period: 32 and 31 px.
constexpr int TILE_SPLIT = 32;
const Rgba TILE_CREAM = rgb(204, 198, 180), TILE_SLATE = rgb(98, 116, 118), GROUT = rgb(112, 106, 96);
const Rgba TILE_STAIN = rgb(90, 80, 62);

// One tile of the checker: which one (tx, ty), where in it (lx, ly) and its size.
struct TileCell
{
    int tx, ty, lx, ly, tw, th;
};

TileCell tileCell(int x, int y, int period)
{
    const int tx = x < TILE_SPLIT ? 0 : 1, ty = y < TILE_SPLIT ? 0 : 1;
    // The second tile in each axis gets period minus TILE_SPLIT, so the two tiles together span
    // the period exactly.
    return {tx,
            ty,
            x - tx * TILE_SPLIT,
            y - ty * TILE_SPLIT,
            tx ? period - TILE_SPLIT : TILE_SPLIT,
            ty ? period - TILE_SPLIT : TILE_SPLIT};
}

bool isGrout(const TileCell& t)
{
    // Each tile has one grout pixel on every side, so the grout between neighbouring tiles is two
    // pixels wide.
    return t.lx == 0 || t.ly == 0 || t.lx == t.tw - 1 || t.ly == t.th - 1;
}

Rgba glaze(const TileCell& t, float u, float v)
{
    // A checker: cream where tx + ty is even, slate otherwise. With two tiles per axis, the
    // pattern keeps alternating across the repeat.
    Rgba base = ((t.tx + t.ty) % 2 == 0) ? TILE_CREAM : TILE_SLATE;
    // The noise seed differs for each tile: 11 + 3tx + ty gives 11, 12, 14 and 15.
    base = scale(base, 0.92f + 0.14f * fbm(u, v, 4, 4, 3, 11U + t.tx * 3U + t.ty));
    // The line just inside the grout is brightened on the top and left edges and darkened on the
    // bottom and right. A corner pixel can get both.
    if (t.lx == 1 || t.ly == 1)
        base = scale(base, 1.14f);
    if (t.lx == t.tw - 2 || t.ly == t.th - 2)
        base = scale(base, 0.8f);
    // Grime settles along the grout.
    const float edge = std::min(std::min(t.lx, t.tw - 1 - t.lx), std::min(t.ly, t.th - 1 - t.ly)) + 0.5f;
    base = scale(base, 1 - 0.25f * (1 - smoothstep(1, 5, edge)) * fbm(u, v, 8, 8, 3, 23));
    // Soft sheen towards the upper left of each tile.
    return scale(base, 1 + 0.06f * (1 - (t.lx + t.ly) / (2.0f * TILE_SPLIT)));
}

Rgba tileTexel(int x, int y, int period)
{
    const TileCell t = tileCell(x, y, period);
    const float u = texCoord(x, period), v = texCoord(y, period);
    if (isGrout(t))
        return scale(GROUT, 0.85f + 0.3f * fbm(u, v, 16, 16, 2, 5));
    // Broad stains mix up to 25% towards TILE_STAIN.
    return mix(glaze(t, u, v), TILE_STAIN, 0.25f * smoothstep(0.6f, 0.85f, fbm(u, v, 2, 2, 4, 91)));
}


constexpr int CONCRETE_SIZE = 128, CONCRETE_PITS = 40, CONCRETE_CRACKS = 2;
constexpr std::uint32_t CONCRETE_MARKS_SEED = 305;
const Rgba CONCRETE_DARK = rgb(98, 98, 94), CONCRETE_LIGHT = rgb(146, 145, 138);
const Rgba CONCRETE_STAIN = rgb(84, 74, 58);

Rgba concreteTexel(int x, int y, int period)
{
    const float u = texCoord(x, period), v = texCoord(y, period);
    Rgba col = mix(CONCRETE_DARK, CONCRETE_LIGHT, fbm(u, v, 4, 4, 5, 301));
    // Layers a per-texel speckle, brown stains of up to 55% and a broad darkening of up to 18%
    // over the base tone.
    col = scale(col, 0.93f + 0.12f * hash2(x, y, 302));
    col = mix(col, CONCRETE_STAIN, 0.55f * smoothstep(0.55f, 0.75f, fbm(u, v, 3, 3, 4, 303)));
    col = scale(col, 1 - 0.18f * smoothstep(0.5f, 0.8f, fbm(u, v, 2, 2, 3, 304)));
    // Saw cut along the period edges.
    if (x == 0 || y == 0)
        col = scale(col, 0.55f);
    else if (x == 1 || y == 1)
        col = scale(col, 1.12f);
    return col;
}

// A pit: dark hollow with a pale lip on its lower right.
void paintPit(Canvas& c, Pcg32& rng, float period)
{
    const Vec p{rng.range(0, period), rng.range(0, period)};
    const float r = rng.range(0.5f, 1.3f);
    paint(c, circle(p, r), flat(rgb(60, 58, 54, 0.8f), 0), around(p, r + 1));
    // The pale lip is 0.6 of the pit's size and offset (0.7, 0.7), so it shows on the lower-right
    // rim.
    paint(c, circle(p + Vec{0.7f, 0.7f}, r * 0.6f), flat(rgb(170, 168, 160, 0.35f), 0), around(p, r + 2));
}

// A hairline crack: a few short segments, each turning a little.
void paintCrack(Canvas& c, Pcg32& rng, float period)
{
    Vec p{rng.range(0, period), rng.range(0, period)};
    float ang = rng.range(0, 2 * PI);
    const int steps = 4 + rng.below(5);
    for (int i = 0; i < steps; ++i)
    {
        // Each step turns by up to ±0.6 rad and runs 3 to 7 px from where the last one ended, so
        // the crack stays connected.
        ang += rng.range(-0.6f, 0.6f);
        const Vec q = p + Vec{std::cos(ang), std::sin(ang)} * rng.range(3, 7);
        // The bound of 9 around the segment's start covers the longest 7 px step plus its width.
        paint(c, capsule(p, q, 0.4f), flat(rgb(60, 58, 54, 0.55f), 0), around(p, 9));
        p = q;
    }
}


constexpr int CARPET_SIZE = 64;
const Rgba CARPET_DARK = rgb(96, 30, 36), CARPET_LIGHT = rgb(136, 48, 52), GOLD_THREAD = rgb(160, 124, 70);
const Rgba CARPET_HEART = rgb(64, 28, 40), CARPET_WORN = rgb(128, 98, 90);

// Diamond lattice, two per period: a gold thread and a darker heart.
Rgba diamondMotif(Rgba col, int x, int y, float fibre, float cell)
{
    const float half = cell / 2;
    // Measures distance from the cell centre as |dx| + |dy|, so a constant dd traces a diamond.
    // Where dd equals half the cell, the diamonds of neighbouring cells touch, and that line is
    // drawn as gold thread.
    const float px = std::fabs(std::fmod(x + 0.5f, cell) - half),
                py = std::fabs(std::fmod(y + 0.5f, cell) - half);
    const float dd = px + py;
    if (std::fabs(dd - half) < 1.2f)
        return mix(col, GOLD_THREAD, 0.55f * (0.7f + 0.3f * fibre));
    // Below 7 comes the dark heart; a fainter thread rings it near dd = 10.
    if (dd < 7)
        return mix(col, CARPET_HEART, 0.55f);
    if (std::fabs(dd - 10) < 0.8f)
        return mix(col, GOLD_THREAD, 0.3f);
    return col;
}

Rgba carpetTexel(int x, int y, int period)
{
    const float u = texCoord(x, period), v = texCoord(y, period);
    // x/2 makes each pair of columns share the second hash term, so fibres pair up across columns.
    const float fibre = hash2(x, y, 401) * 0.6f + hash2(x / 2, y, 402) * 0.4f;
    Rgba col = diamondMotif(mix(CARPET_DARK, CARPET_LIGHT, fibre), x, y, fibre, period / 2.0f);
    const float worn = smoothstep(0.45f, 0.75f, fbm(u, v, 2, 2, 4, 403));
    // Worn areas fade 55% towards CARPET_WORN, weighted by the wear noise.
    col = mix(col, mix(col, CARPET_WORN, 0.55f), worn);
    return scale(col, 0.82f + 0.26f * fbm(u, v, 4, 4, 3, 404));
}


constexpr int GRASS_SIZE = 128, GRASS_BLADES = 1400, GRASS_STONES = 7;
constexpr std::uint32_t GRASS_MARKS_SEED = 605;

// How much turf covers each texel, 0..1; blades grow only where it is high.
using CoverMap = std::vector<float>;

Rgba groundTexel(int x, int y, int period, CoverMap& cover)
{
    const float u = texCoord(x, period), v = texCoord(y, period);
    const float g = fbm(u, v, 3, 3, 5, 601);
    // Records the turf noise for every texel as a side effect. The map is indexed y × period + x,
    // so it must hold period × period entries.
    cover[static_cast<size_t>(y * period + x)] = g;
    Rgba dirt = mix(rgb(62, 50, 36), rgb(92, 76, 54), fbm(u, v, 8, 8, 3, 602));
    dirt = scale(dirt, 0.9f + 0.2f * hash2(x, y, 603));
    const Rgba turf = mix(rgb(38, 56, 26), rgb(62, 82, 36), fbm(u, v, 16, 16, 2, 604));
    // Dirt gives way to turf as g rises from 0.42 to 0.62.
    return mix(dirt, turf, smoothstep(0.42f, 0.62f, g));
}

void paintBlade(Canvas& c, Pcg32& rng, int period, const CoverMap& cover)
{
    const Vec p{rng.range(0, period), rng.range(0, period)};
    // The blade's root is truncated to its texel to look up the cover there.
    const float g = cover[static_cast<size_t>(static_cast<int>(p.y) * period + static_cast<int>(p.x))];
    // A blade is kept with probability smoothstep(0.4, 0.68, g): never where g ≤ 0.4, always where
    // g ≥ 0.68. A rejected blade still uses up three draws (two for its position, one uniform),
    // which keeps later marks in the same place.
    if (rng.uniform() > smoothstep(0.4f, 0.68f, g))
        return;
    // Blades lean mostly one way, as if trodden.
    const float ang = -PI / 2 + rng.range(-0.9f, 0.9f) + 0.4f;
    const float len = rng.range(2.5f, 6.0f);
    const Vec q = p + Vec{std::cos(ang), std::sin(ang)} * len;
    const float t = rng.uniform();
    // Squaring t biases blades towards the dark green.
    const Rgba col = mix(rgb(34, 52, 22), rgb(96, 118, 52), t * t);
    paint(c, capsule(p, q, 0.7f, 0.25f), flat(withAlpha(col, 0.9f), 0), around(p, len + 2));
}

void paintStone(Canvas& c, Pcg32& rng, float period)
{
    const Vec p{rng.range(0, period), rng.range(0, period)};
    const float r = rng.range(1.0f, 2.2f);
    const Rgba stone = mix(rgb(70, 66, 58), rgb(104, 98, 86), rng.uniform());
    paint(c, circle(p + Vec{0.6f, 0.8f}, r), flat(rgb(20, 16, 10, 0.5f), 0), around(p, r + 2));
    paint(c, ellipse(p, {r, r * rng.range(0.6f, 1.0f)}, rng.range(0, PI)), flat(stone, r, 0.05f),
          around(p, r + 2));
}

} // namespace

Canvas woodFloor()
{
    Canvas c = Canvas::tiling(WOOD_SIZE);
    const int P = c.period();
    const std::vector<BoardRow> rows = boardRows(P);
    forEachTexel(c, [&](int x, int y) { return woodTexel(rows, P, x, y); });
    c.closeSeam();
    return c;
}

Canvas tileFloor()
{
    Canvas c = Canvas::tiling(TILE_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return tileTexel(x, y, P); });
    c.closeSeam();
    return c;
}

Canvas concreteFloor()
{
    Canvas c = Canvas::tiling(CONCRETE_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return concreteTexel(x, y, P); });
    Pcg32 rng(CONCRETE_MARKS_SEED);
    for (int i = 0; i < CONCRETE_PITS; ++i)
        paintPit(c, rng, static_cast<float>(P));
    for (int k = 0; k < CONCRETE_CRACKS; ++k)
        paintCrack(c, rng, static_cast<float>(P));
    c.closeSeam();
    return c;
}

Canvas carpetFloor()
{
    Canvas c = Canvas::tiling(CARPET_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return carpetTexel(x, y, P); });
    c.closeSeam();
    return c;
}

Canvas grassFloor()
{
    Canvas c = Canvas::tiling(GRASS_SIZE);
    const int P = c.period();
    // The cover map has to exist before forEachTexel fills it, and paintBlade reads it afterwards.
    CoverMap cover(static_cast<size_t>(P * P));
    forEachTexel(c, [&](int x, int y) { return groundTexel(x, y, P, cover); });
    Pcg32 rng(GRASS_MARKS_SEED);
    for (int i = 0; i < GRASS_BLADES; ++i)
        paintBlade(c, rng, P, cover);
    // Stones draw from the same generator after the blades, so changing GRASS_BLADES moves every
    // stone.
    for (int i = 0; i < GRASS_STONES; ++i)
        paintStone(c, rng, static_cast<float>(P));
    c.closeSeam();
    return c;
}

} // namespace assetgen
