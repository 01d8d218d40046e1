#pragma once

#include "kit/Maths.hpp"

namespace assetgen
{

// The one colour type of the painter: floats in 0..1 with straight alpha, so blending and lighting keep
// their precision. A canvas turns it into sf::Color only when it becomes an image.
struct Rgba
{
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba rgb(int r, int g, int b, float a = 1)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
inline Rgba mix(Rgba a, Rgba b, float t)
{
    return {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t), mixf(a.a, b.a, t)};
}
// Brightens or darkens; alpha stays.
inline Rgba scale(Rgba c, float k)
{
    return {c.r * k, c.g * k, c.b * k, c.a};
}
inline Rgba withAlpha(Rgba c, float a)
{
    return {c.r, c.g, c.b, a};
}

} // namespace assetgen
