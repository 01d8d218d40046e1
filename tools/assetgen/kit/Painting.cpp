/*
 * Rasterising helpers over Canvas: paint samples a shape's distance at each pixel centre in a box,
 * turns it into coverage and blends the lit material; castShadow darkens pixels already painted;
 * outline grows a rim from neighbouring alpha; forEachPixel and forEachTexel rewrite pixels
 * through a function.
 */
#include "kit/Painting.hpp"

namespace assetgen
{

namespace
{

// Diagonal neighbours count for less, so the rim is rounder.
constexpr float OUTLINE_DIAGONAL_WEIGHT = 0.55f;

Vec centreOf(int x, int y)
{
    return {x + 0.5f, y + 0.5f};
}

// Strongest alpha among a pixel and its eight neighbours.
float neighbourhoodAlpha(const Canvas& src, int x, int y)
{
    float a = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height())
                continue;
            const float w = (dx != 0 && dy != 0) ? OUTLINE_DIAGONAL_WEIGHT : 1.0f;
            a = std::max(a, src.at(sx, sy).a * w);
        }
    return a;
}

} // namespace

PixelBox around(Vec p, float r)
{
    // p (10.2, 5), r 2 gives x [8, 14) and y [3, 8): floor of the low edge, ceil of the high edge
    // plus one.
    return {static_cast<int>(std::floor(p.x - r)), static_cast<int>(std::floor(p.y - r)),
            static_cast<int>(std::ceil(p.x + r)) + 1, static_cast<int>(std::ceil(p.y + r)) + 1};
}

void paint(Canvas& c, const Sdf& sdf, const Material& m, PixelBox b)
{
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
        {
            const Vec p = centreOf(x, y);
            const float d = sdf(p);
            // A pixel centre half a pixel or more outside the edge gets no coverage.
            if (d >= 0.5f)
                continue;
            // d = 0 gives coverage 0.5, d = -0.5 or less full coverage, so edges blend over about
            // one pixel.
            const float cover = clamp01(0.5f - d);
            // The box may reach past the canvas; blend drops those pixels, or wraps them on a
            // tiling canvas.
            c.blend(x, y, shade(sdf, p, m.albedo(p), m), cover);
        }
}

void paint(Canvas& c, const Sdf& sdf, const Material& m)
{
    paint(c, sdf, m, {0, 0, c.width(), c.height()});
}

void castShadow(Canvas& c, const Sdf& sdf, Vec offset, float blur, float strength)
{
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
        {
            Rgba& px = c.at(x, y);
            // Transparent pixels are skipped and alpha is never touched, so a shadow adds no
            // opacity.
            if (px.a <= 0)
                continue;
            const float d = sdf(centreOf(x, y) - offset);
            // Full strength where d is at most -blur, none where d is at least blur, half strength
            // on the shifted edge.
            const float s = strength * (1 - smoothstep(-blur, blur, d));
            px.r *= 1 - s;
            px.g *= 1 - s;
            px.b *= 1 - s;
        }
}

void outline(Canvas& c, Rgba col)
{
    // Copy, so neighbour alpha is read from the picture before any rim was added.
    const Canvas src = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
        {
            // The rim pixel takes the rim colour with the strongest neighbour alpha, then the
            // original pixel is composited back over it, so the rim only shows where the sprite
            // was transparent or thin; next to an opaque pixel it reaches col.a, next to a
            // diagonal one only 0.55 of that.
            c.at(x, y) = withAlpha(col, col.a * neighbourhoodAlpha(src, x, y));
            c.blend(x, y, src.at(x, y), 1);
        }
}

void forEachPixel(Canvas& c, const std::function<Rgba(int, int, Rgba)>& f)
{
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.at(x, y) = f(x, y, c.at(x, y));
}

void forEachTexel(Canvas& c, const std::function<Rgba(int, int)>& f)
{
    const int p = c.period();
    // Only the period is written; the overlap row and column are left for closeSeam.
    for (int y = 0; y < p; ++y)
        for (int x = 0; x < p; ++x)
            c.at(x, y) = f(x, y);
}

} // namespace assetgen
