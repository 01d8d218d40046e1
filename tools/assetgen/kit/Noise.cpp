/*
 * Makes value noise: hash2 turns a lattice point and seed into a number in [0,1), valueNoise
 * blends the four surrounding corner hashes with a quintic fade and can wrap lattice indices by a
 * period, and fbm and fbmFree add octaves at double frequency and reduced amplitude, divided by
 * the total amplitude so the sum stays in [0,1]. fbm doubles its integer cell counts each octave
 * and uses them as periods, so every octave still repeats over u and v in [0,1).
 */
#include "kit/Noise.hpp"

namespace assetgen
{

namespace
{

constexpr float TWO_POW_MINUS_24 = 1.0f / 16777216.0f;
// Octaves of one noise use seeds this far apart so they do not correlate.
constexpr std::uint32_t FBM_OCTAVE_SEED_STEP = 1013U;
constexpr std::uint32_t FREE_OCTAVE_SEED_STEP = 7919U;

std::uint32_t hashU32(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Quintic fade, so the noise has no creases at lattice lines.
float fade(float t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

int wrapOrKeep(int i, int period)
{
    return period > 0 ? wrapIndex(i, period) : i;
}

} // namespace

float hash2(int x, int y, std::uint32_t seed)
{
    const std::uint32_t h = hashU32(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                                    hashU32(static_cast<std::uint32_t>(y) + seed * 0x85EBCA77U));
    // The top 24 bits times 2^-24 fill [0,1) with values a float holds exactly.
    return (h >> 8) * TWO_POW_MINUS_24;
}

float valueNoise(float x, float y, int periodX, int periodY, std::uint32_t seed)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    // fade(0.5) = 0.5, and fade is 0 and 1 at the cell corners, with zero slope there.
    const float tx = fade(x - fx), ty = fade(y - fy);
    const int x0 = wrapOrKeep(ix, periodX), x1 = wrapOrKeep(ix + 1, periodX);
    const int y0 = wrapOrKeep(iy, periodY), y1 = wrapOrKeep(iy + 1, periodY);
    const float a = hash2(x0, y0, seed), b = hash2(x1, y0, seed);
    const float c = hash2(x0, y1, seed), d = hash2(x1, y1, seed);
    return mixf(mixf(a, b, tx), mixf(c, d, tx), ty);
}

float fbm(float u, float v, int cellsX, int cellsY, int octaves, std::uint32_t seed, float gain)
{
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i)
    {
        // Coordinates are scaled by the cell count, which is also the period, so u = 1 samples the
        // same lattice as u = 0.
        sum += amp * valueNoise(u * cellsX, v * cellsY, cellsX, cellsY, seed + FBM_OCTAVE_SEED_STEP * i);
        norm += amp;
        amp *= gain;
        cellsX *= 2;
        cellsY *= 2;
    }
    // Three octaves at gain 0.5 give norm 1 + 0.5 + 0.25 = 1.75.
    return sum / norm;
}

float fbmFree(Vec p, float scale, int octaves, std::uint32_t seed)
{
    // scale is the first octave's lattice cell size in pixels.
    float sum = 0, amp = 1, norm = 0, f = 1.0f / scale;
    for (int i = 0; i < octaves; ++i)
    {
        sum += amp * valueNoise(p.x * f, p.y * f, 0, 0, seed + FREE_OCTAVE_SEED_STEP * i);
        norm += amp;
        amp *= 0.5f;
        f *= 2;
    }
    return sum / norm;
}

} // namespace assetgen
