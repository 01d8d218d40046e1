/*
 * Builds two tiling wall textures. For granite, blockSpot places each texel in staggered courses,
 * three rows and two blocks per period. The texel then becomes mortar near an edge, or stone with
 * per-block tone, flecks and a chisel bevel. For the boarded window, the canvas is first filled
 * with dark gap noise. Three fixed planks then overwrite their rows texel by texel, each plank
 * with its own seed, and closeSeam runs last.
 */
#include "art/WallTextures.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

namespace assetgen
{

namespace
{

constexpr int GRANITE_SIZE = 64;
constexpr float MORTAR_WIDTH = 1.1f, CHISEL_WIDTH = 3.2f;
constexpr std::uint32_t BLOCK_SEED = 700;
const Rgba MORTAR_DARK = rgb(52, 50, 48), MORTAR_LIGHT = rgb(72, 70, 66);
const Rgba GRANITE_DARK = rgb(104, 104, 106), GRANITE_LIGHT = rgb(150, 148, 146);
const Rgba MICA = rgb(56, 56, 60), QUARTZ = rgb(206, 204, 198);

// Where a texel falls in the staggered courses: which block, where in it, how far from its edge.
struct BlockSpot
{
    // row and block pick the stone. bx and ly give the position inside it, and edge is the
    // distance to its nearest side.
    int row, block;
    float bx, ly, edge;
};

BlockSpot blockSpot(float fx, float fy, float rowH, float blockW)
{
    const int row = static_cast<int>(fy / rowH);
    // Odd rows shift half a block. With blockW 32, a texel at fx 10.5 in row 1 gets shift 16, bx
    // 26.5 and block 0, and its edge is 32 − 26.5 = 5.5 if the row edges are farther away.
    const float shift = (row % 2) * blockW / 2;
    const float bx = std::fmod(fx + shift, blockW);
    // Only the parity is kept. With two blocks per period, that is enough to tell them apart.
    const int block = static_cast<int>((fx + shift) / blockW) % 2;
    const float ly = fy - row * rowH;
    const float edge = std::min(std::min(bx, blockW - bx), std::min(ly, rowH - ly));
    return {row, block, bx, ly, edge};
}

// Granite grain: clusters of dark mica and pale quartz.
Rgba flecks(Rgba col, int x, int y)
{
    // Mixes 70% smooth noise with 30% per-texel hash, so flecks cluster but stay grainy: below
    // 0.22 a texel turns toward mica, above 0.8 toward quartz.
    const float fleck = valueNoise(x * 0.8f, y * 0.8f, 0, 0, 703) * 0.7f + hash2(x, y, 705) * 0.3f;
    if (fleck < 0.22f)
        return mix(col, MICA, 0.4f);
    if (fleck > 0.8f)
        return mix(col, QUARTZ, 0.3f);
    return col;
}

// Chiselled edges: lit top/left, shaded bottom/right.
Rgba chisel(Rgba col, const BlockSpot& s)
{
    // bevel is 1 at the mortar line and 0 once CHISEL_WIDTH away. A texel near the top or left
    // edge is lit, so a corner near the top and right counts as lit.
    const float bevel = 1 - smoothstep(MORTAR_WIDTH, CHISEL_WIDTH, s.edge);
    if (s.ly < CHISEL_WIDTH || s.bx < CHISEL_WIDTH)
        return scale(col, 1 + 0.22f * bevel);
    return scale(col, 1 - 0.32f * bevel);
}

Rgba graniteTexel(int x, int y, int period)
{
    const float fx = x + 0.5f, fy = y + 0.5f;
    const BlockSpot s = blockSpot(fx, fy, period / 3.0f, period / 2.0f);
    const float u = fx / period, v = fy / period;
    // Any texel within 1.1 of a block edge is mortar, so a joint between two blocks is about 2.2
    // wide.
    if (s.edge < MORTAR_WIDTH)
        return mix(MORTAR_DARK, MORTAR_LIGHT, fbm(u, v, 9, 9, 2, 701));
    const float tone = hash2(s.row, s.block, 702);
    Rgba col = mix(GRANITE_DARK, GRANITE_LIGHT, 0.3f + 0.5f * tone);
    // row * 2 + block gives six distinct seeds, one per stone, so each block's mottling differs.
    const std::uint32_t seed = BLOCK_SEED + static_cast<std::uint32_t>(s.row * 2 + s.block);
    col = scale(col, 0.86f + 0.24f * fbm(u, v, 3, 3, 4, seed));
    col = flecks(col, x, y);
    col = scale(col, 0.95f + 0.1f * valueNoise(fx * 0.5f, fy * 0.5f, 0, 0, 704));
    return chisel(col, s);
}

constexpr int WINDOW_SIZE = 64;
constexpr std::uint32_t PLANK_SEED = 810, PLANK_SEED_STEP = 10;
const Rgba GAP_DARK = rgb(10, 8, 6), GAP_LIGHT = rgb(34, 26, 18), PLANK_DARK = rgb(58, 40, 26);
const Rgba PLANK_LIGHT = rgb(112, 82, 54), MOSS = rgb(40, 42, 36), PLANK_JOINT = rgb(14, 10, 8);
const Rgba NAIL_HEAD = rgb(150, 150, 150), NAIL_HOLE = rgb(30, 30, 32);

// A plank across rows [y0, y1), with a butt joint at x = joint.
struct Plank
{
    int y0, y1;
    float joint;
};

// Each plank is 16 rows tall. Rows 0–1, 18–22, 39–43 and 60 onward keep the gap colour. The joints
// at 14, 46 and 30 are staggered.
const Plank PLANKS[] = {{2, 18, 14}, {23, 39, 46}, {44, 60, 30}};

Rgba gapTexel(int x, int y, int period)
{
    const float u = (x + 0.5f) / period, v = (y + 0.5f) / period;
    return mix(GAP_DARK, GAP_LIGHT, fbm(u, v, 4, 4, 3, 801));
}

Rgba weatheredWood(float u, float v, std::uint32_t seed)
{
    const float grain = fbm(u, v, 2, 24, 3, seed);
    const float streak = valueNoise(u * 32, v * 64, 32, 64, seed + 1);
    // The clamp keeps the mix weight inside [0, 1] even when grain and streak add up past it.
    const Rgba col = mix(PLANK_DARK, PLANK_LIGHT, clamp01(0.2f + grain * 0.7f + streak * 0.2f));
    return mix(col, MOSS, 0.5f * smoothstep(0.55f, 0.8f, fbm(u, v, 4, 4, 3, seed + 2)));
}

// Lit top edge, shaded bottom edge.
Rgba plankBevel(Rgba col, float ly, float h)
{
    // The top 1.2 rows are lifted by 25% and the bottom 1.5 rows dropped to 55%.
    if (ly < 1.2f)
        return scale(col, 1.25f);
    if (ly > h - 1.5f)
        return scale(col, 0.55f);
    return col;
}

// Black cut at the joint with a highlight on its right, two nails on each side.
Rgba plankJoint(Rgba col, float dj, float ly, float h)
{
    if (std::fabs(dj) < 0.8f)
        col = PLANK_JOINT;
    else if (dj > 0.8f && dj < 2)
        col = scale(col, 1.2f);
    for (float nx : {-4.5f, 4.5f})
        for (float ny : {h * 0.3f, h * 0.7f})
        {
            // Nails sit 4.5 either side of the joint, at 30% and 70% of the plank height (4.8 and
            // 11.2 for h = 16). Weight 1.7 − d paints a head within 0.7 and a fading hole out to
            // 1.6.
            const float d = length({dj - nx, ly - ny});
            if (d < 1.6f)
                col = mix(col, d < 0.7f ? NAIL_HEAD : NAIL_HOLE, clamp01(1.7f - d));
        }
    return col;
}

void paintPlank(Canvas& c, const Plank& pl, std::uint32_t seed)
{
    const int P = c.period();
    const float fp = static_cast<float>(P);
    const float h = static_cast<float>(pl.y1 - pl.y0);
    for (int y = pl.y0; y < pl.y1; ++y)
        for (int x = 0; x < P; ++x)
        {
            const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
            const float ly = y + 0.5f - pl.y0;
            // Gives a signed offset from the joint that wraps around the period. Adding 1.5P keeps
            // the fmod argument positive. For joint 14 and x 10, this yields −3.5, so a joint near
            // the edge still gets nails on both sides.
            const float dj = std::fmod(x + 0.5f - pl.joint + 1.5f * fp, fp) - fp / 2;
            // Writes straight into the canvas, replacing the gap colour with no blending.
            c.at(x, y) = plankJoint(plankBevel(weatheredWood(u, v, seed), ly, h), dj, ly, h);
        }
}

} // namespace

Canvas graniteWall()
{
    Canvas c = Canvas::tiling(GRANITE_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return graniteTexel(x, y, P); });
    c.closeSeam();
    return c;
}

Canvas boardedWindow()
{
    Canvas c = Canvas::tiling(WINDOW_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return gapTexel(x, y, P); });
    std::uint32_t seed = PLANK_SEED;
    for (const Plank& pl : PLANKS)
    {
        paintPlank(c, pl, seed);
        seed += PLANK_SEED_STEP;
    }
    c.closeSeam();
    return c;
}

} // namespace assetgen
