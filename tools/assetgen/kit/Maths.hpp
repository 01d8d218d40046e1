/*
 * Small inline helpers for 2D points and scalars that the shapes, noise and colour code build on.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace assetgen
{

constexpr float PI = 3.14159265358979f;

// A point or offset in pixels, y down.
struct Vec
{
    float x = 0, y = 0;
};

// Inline: shapes call these for every pixel they test.
inline Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, float k)
{
    return {a.x * k, a.y * k};
}
inline float dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
inline float length(Vec a)
{
    return std::sqrt(dot(a, a));
}
// Counter-clockwise in y-up terms; since y points down here, a positive angle turns clockwise on
// screen.
inline Vec rotate(Vec a, float ang)
{
    const float c = std::cos(ang), s = std::sin(ang);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline Vec lerp(Vec a, Vec b, float t)
{
    return a + (b - a) * t;
}

inline float clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}
inline float mixf(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline float smoothstep(float e0, float e1, float x)
{
    // Clamped Hermite curve: smoothstep(0, 1, 0.5) = 0.5, and inputs below e0 or above e1 give 0
    // or 1.
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline int wrapIndex(int i, int n)
{
    // The second modulo fixes C++'s signed remainder: wrapIndex(-1, 63) = (-1 + 63) % 63 = 62.
    return ((i % n) + n) % n;
}

} // namespace assetgen
