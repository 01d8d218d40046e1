#include "art/WallTextures.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

namespace assetgen
{

// Walls: dressed grey granite blocks in staggered courses.
Canvas graniteWall()
{
    Canvas c = Canvas::tiling(64);
    const int P = c.period();
    const float rowH = P / 3.0f, blockW = P / 2.0f;
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float fx = x + 0.5f, fy = y + 0.5f;
                     const int row = static_cast<int>(fy / rowH);
                     const float shift = (row % 2) * blockW / 2;
                     const float bx = std::fmod(fx + shift, blockW);
                     const int block = static_cast<int>((fx + shift) / blockW) % 2;
                     const float ly = fy - row * rowH;
                     const float edge = std::min(std::min(bx, blockW - bx), std::min(ly, rowH - ly));
                     const float u = fx / P, v = fy / P;
                     const std::uint32_t seed = 700U + static_cast<std::uint32_t>(row * 2 + block);
                     // Mortar joint.
                     if (edge < 1.1f)
                         return mix(rgb(52, 50, 48), rgb(72, 70, 66), fbm(u, v, 9, 9, 2, 701));
                     const float tone = hash2(row, block, 702);
                     Rgba col = mix(rgb(104, 104, 106), rgb(150, 148, 146), 0.3f + 0.5f * tone);
                     col = scale(col, 0.86f + 0.24f * fbm(u, v, 3, 3, 4, seed));
                     // Granite grain: clusters of dark mica and pale quartz.
                     const float fleck =
                         valueNoise(x * 0.8f, y * 0.8f, 0, 0, 703) * 0.7f + hash2(x, y, 705) * 0.3f;
                     if (fleck < 0.22f)
                         col = mix(col, rgb(56, 56, 60), 0.4f);
                     else if (fleck > 0.8f)
                         col = mix(col, rgb(206, 204, 198), 0.3f);
                     col = scale(col, 0.95f + 0.1f * valueNoise(fx * 0.5f, fy * 0.5f, 0, 0, 704));
                     // Chiselled edges: lit top/left, shaded bottom/right.
                     const float bevel = 1 - smoothstep(1.1f, 3.2f, edge);
                     if (ly < 3.2f || bx < 3.2f)
                         col = scale(col, 1 + 0.22f * bevel);
                     else
                         col = scale(col, 1 - 0.32f * bevel);
                     return col;
                 });
    c.closeSeam();
    return c;
}

// Boarded window: dark weathered planks nailed across, black gaps between them. The game fades it
// out as zombies tear the boards off.
Canvas boardedWindow()
{
    Canvas c = Canvas::tiling(64);
    const int P = c.period();
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     return mix(rgb(10, 8, 6), rgb(34, 26, 18), fbm(u, v, 4, 4, 3, 801));
                 });
    struct Plank
    {
        int y0, y1;
        float joint;
    };
    const Plank planks[] = {{2, 18, 14}, {23, 39, 46}, {44, 60, 30}};
    const float fp = static_cast<float>(P);
    int index = 0;
    for (const Plank& pl : planks)
    {
        const std::uint32_t seed = 810U + static_cast<std::uint32_t>(index++) * 10;
        for (int y = pl.y0; y < pl.y1; ++y)
            for (int x = 0; x < P; ++x)
            {
                const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                const float grain = fbm(u, v, 2, 24, 3, seed);
                const float streak = valueNoise(u * 32, v * 64, 32, 64, seed + 1);
                Rgba col =
                    mix(rgb(58, 40, 26), rgb(112, 82, 54), clamp01(0.2f + grain * 0.7f + streak * 0.2f));
                col = mix(col, rgb(40, 42, 36), 0.5f * smoothstep(0.55f, 0.8f, fbm(u, v, 4, 4, 3, seed + 2)));
                const float ly = y + 0.5f - pl.y0, h = static_cast<float>(pl.y1 - pl.y0);
                if (ly < 1.2f)
                    col = scale(col, 1.25f);
                else if (ly > h - 1.5f)
                    col = scale(col, 0.55f);
                const float dj = std::fmod(x + 0.5f - pl.joint + 1.5f * fp, fp) - fp / 2;
                if (std::fabs(dj) < 0.8f)
                    col = rgb(14, 10, 8);
                else if (dj > 0.8f && dj < 2)
                    col = scale(col, 1.2f);
                for (float nx : {-4.5f, 4.5f})
                    for (float ny : {h * 0.3f, h * 0.7f})
                    {
                        const float d = length({dj - nx, ly - ny});
                        if (d < 1.6f)
                            col =
                                mix(col, d < 0.7f ? rgb(150, 150, 150) : rgb(30, 30, 32), clamp01(1.7f - d));
                    }
                c.at(x, y) = col;
            }
    }
    c.closeSeam();
    return c;
}

} // namespace assetgen
