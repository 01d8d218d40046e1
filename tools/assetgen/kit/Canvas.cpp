/*
 * Keeps a picture as float RGBA pixels in row-major order, blends paint into it with coverage and
 * turns it into an sf::Image. A tiling canvas has period size - 1: blend wraps coordinates by the
 * period, and closeSeam copies the first period into the extra row and column, so it has to run
 * after the last paint for that overlap to match.
 */
#include "kit/Canvas.hpp"

namespace assetgen
{

namespace
{

// Below half a step of 8-bit alpha a pixel writes as fully transparent.
constexpr float INVISIBLE_ALPHA = 0.5f / 255.0f;

sf::Uint8 quantise(float v)
{
    // Rounds to the nearest step: 0.5 becomes lround(127.5) = 128; values outside 0..1 are clamped
    // first.
    return static_cast<sf::Uint8>(std::lround(clamp01(v) * 255.0f));
}

sf::Color toSfColor(const Rgba& c)
{
    // Fully transparent pixels get black so the encoder sees identical bytes there.
    if (c.a <= INVISIBLE_ALPHA)
        return sf::Color(0, 0, 0, 0);
    return sf::Color(quantise(c.r), quantise(c.g), quantise(c.b), quantise(c.a));
}

} // namespace

Canvas::Canvas(int w, int h, Rgba fill) : w_(w), h_(h), px_(static_cast<size_t>(w * h), fill) {}

Canvas::Canvas(int w, int h, Rgba fill, int period) : Canvas(w, h, fill)
{
    period_ = period;
}

Canvas Canvas::tiling(int size)
{
    // Starts opaque black, with a period one pixel short of the size.
    return Canvas(size, size, {0, 0, 0, 1}, size - 1);
}

void Canvas::closeSeam()
{
    if (period_ <= 0)
        return;
    // Size 64, period 63: column 63 takes column 0 and row 63 takes row 0.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (x >= period_ || y >= period_)
                at(x, y) = at(x % period_, y % period_);
}

void Canvas::blend(int x, int y, Rgba c, float cover)
{
    if (period_ > 0)
    {
        // Wrapping instead of clipping: x = -1 lands on 62 with period 63, so marks crossing an
        // edge reappear on the other side; the overlap row and column are never written here.
        x = wrapIndex(x, period_);
        y = wrapIndex(y, period_);
    }
    else if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    const float sa = clamp01(c.a * cover);
    if (sa <= 0)
        return;
    Rgba& d = at(x, y);
    // Straight-alpha "over": half-covered paint (sa 0.5) on an opaque pixel gives oa 1 and weights
    // 0.5 and 0.5.
    const float oa = sa + d.a * (1 - sa);
    if (oa <= 0)
        return;
    const float kd = d.a * (1 - sa) / oa, ks = sa / oa;
    d = {c.r * ks + d.r * kd, c.g * ks + d.g * kd, c.b * ks + d.b * kd, oa};
}

sf::Image Canvas::toImage() const
{
    sf::Image img;
    img.create(static_cast<unsigned>(w_), static_cast<unsigned>(h_));
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), toSfColor(at(x, y)));
    return img;
}

} // namespace assetgen
