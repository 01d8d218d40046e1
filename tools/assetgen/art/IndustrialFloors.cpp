/*
 * Generates two tileable floor canvases. Each one starts from Canvas::tiling, fills every texel
 * with a function of its position and the period P, and calls closeSeam last, so the seam step
 * sees the finished picture. Asphalt also scatters stones and tar seals, all drawn from one Pcg32
 * seeded with a constant, so the output is repeatable. The stones take their random numbers before
 * the seals do, so changing ASPHALT_STONES moves every seal. Steel plate uses no random generator:
 * its treads come from a closed-form distance per texel.
 */
#include "art/IndustrialFloors.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"
#include "kit/Pcg32.hpp"

namespace assetgen
{

namespace
{

// Maps texel i to the centre of its cell as a fraction of the period; i = 0 with period 4 gives
// 0.125.
float texCoord(int i, int period)
{
    return (i + 0.5f) / period;
}


constexpr int ASPHALT_SIZE = 256, ASPHALT_STONES = 1000, ASPHALT_SEALS = 3;
constexpr std::uint32_t ASPHALT_MARKS_SEED = 901;
const Rgba ASPHALT_DARK = rgb(38, 39, 42), ASPHALT_LIGHT = rgb(74, 74, 76), ASPHALT_FADED = rgb(96, 95, 92);
const Rgba OIL = rgb(20, 20, 24), TAR = rgb(16, 16, 18);

// Layers, in order: a noisy base between dark and light, faded patches where the noise passes
// 0.55, per-texel grain, then oil darkening by up to 35% where another noise passes 0.62.
Rgba asphaltTexel(int x, int y, int period)
{
    const float u = texCoord(x, period), v = texCoord(y, period);
    Rgba col = mix(ASPHALT_DARK, ASPHALT_LIGHT, fbm(u, v, 8, 8, 4, 902));
    // Sun-faded patches and the grain of the binder.
    col = mix(col, ASPHALT_FADED, 0.35f * smoothstep(0.55f, 0.8f, fbm(u, v, 4, 4, 3, 903)));
    // If hash2 gives a value in [0, 1], each texel is scaled by a factor between 0.88 and 1.12.
    col = scale(col, 0.88f + 0.24f * hash2(x, y, 904));
    return mix(col, OIL, 0.35f * smoothstep(0.62f, 0.8f, fbm(u, v, 6, 6, 4, 905)));
}

// A chip of pale stone pressed into the binder.
void paintAggregate(Canvas& c, Pcg32& rng, float period)
{
    // Each stone takes four draws (x, y, radius, colour), so the order of these calls fixes every
    // later mark.
    const Vec p{rng.range(0, period), rng.range(0, period)};
    const float r = rng.range(0.4f, 1.1f);
    const Rgba stone = mix(rgb(104, 102, 96), rgb(158, 154, 146), rng.uniform());
    paint(c, circle(p, r), flat(withAlpha(stone, 0.85f), 0), around(p, r + 1));
}

// A crack filled with fresh tar: a wavering glossy band.
void paintSeal(Canvas& c, Pcg32& rng, float period)
{
    // Each step turns the heading by up to half a radian either way and moves 4 to 9 units.
    // Capsules are chained end to end, so the crack stays continuous while it bends.
    Vec p{rng.range(0, period), rng.range(0, period)};
    float ang = rng.range(0, 2 * PI);
    const int steps = 6 + rng.below(6);
    for (int i = 0; i < steps; ++i)
    {
        ang += rng.range(-0.5f, 0.5f);
        const Vec q = p + Vec{std::cos(ang), std::sin(ang)} * rng.range(4, 9);
        paint(c, capsule(p, q, 0.9f), flat(withAlpha(TAR, 0.75f), 1, 0.25f, 20), around(p, 12));
        p = q;
    }
}


constexpr int PLATE_SIZE = 64;
// Treads per period along each axis; neighbouring treads lie at right angles.
constexpr int PLATE_TREADS = 4;
constexpr float TREAD_LENGTH = 5.2f, TREAD_WIDTH = 1.5f;
const Rgba STEEL_DARK = rgb(92, 96, 100), STEEL_LIGHT = rgb(150, 154, 158), STEEL_SHINE = rgb(206, 210, 212);
const Rgba RUST = rgb(112, 68, 40);

// Distance to the edge of the tread nearest the texel (negative inside); its tilt alternates.
float treadDistance(float fx, float fy, float cell)
{
    // Cell indices come from the float position. The tilt flips between +45° and −45° with the
    // parity of cx + cy. Because PLATE_TREADS is even, that parity keeps alternating across the
    // wrap from the last cell to cell 0.
    const int cx = static_cast<int>(fx / cell), cy = static_cast<int>(fy / cell);
    const Vec centre{(cx + 0.5f) * cell, (cy + 0.5f) * cell};
    const float ang = ((cx + cy) % 2 == 0) ? PI / 4 : -PI / 4;
    const Vec local = rotate(Vec{fx, fy} - centre, -ang);
    const float along = std::max(std::fabs(local.x) - TREAD_LENGTH, 0.0f);
    // This is the distance to a segment of half-length TREAD_LENGTH, thickened by TREAD_WIDTH. At
    // local (7, 0), along = 1.8 and the distance is 1.8 − 1.5 = 0.3, just outside the tread.
    return length({along, local.y}) - TREAD_WIDTH;
}

Rgba plateTexel(int x, int y, int period)
{
    const float fx = x + 0.5f, fy = y + 0.5f;
    const float u = texCoord(x, period), v = texCoord(y, period);
    Rgba col = mix(STEEL_DARK, STEEL_LIGHT, 0.45f + 0.35f * fbm(u, v, 4, 4, 3, 951));
    // Brushed streaks run along the plate.
    col = scale(col, 0.94f + 0.1f * valueNoise(fx * 0.15f, fy * 1.5f, 0, 0, 952));
    const float d = treadDistance(fx, fy, static_cast<float>(period) / PLATE_TREADS);
    if (d < 0.0f)
    {
        // A raised tread: lit on its upper left, worn bright on top.
        const float top = smoothstep(-TREAD_WIDTH, 0.0f, d);
        // On the tread's centre line, d = −1.5 gives top = 0 and 35% base colour, so mostly shine.
        // Near its edge, top nears 1 and the mix reaches 85% base.
        col = mix(STEEL_SHINE, col, 0.35f + 0.5f * top);
    }
    else if (d < 1.2f)
        col = scale(col, 0.62f + 0.3f * d);
    // The smoothstep on d is 0 inside treads and full from 2 units out, so rust only collects in
    // the flat between them.
    col = mix(col, RUST, 0.3f * smoothstep(0.66f, 0.85f, fbm(u, v, 3, 3, 4, 953)) * smoothstep(0.0f, 2.0f, d));
    return scale(col, 0.9f + 0.16f * fbm(u, v, 2, 2, 3, 954));
}

} // namespace

Canvas asphaltFloor()
{
    Canvas c = Canvas::tiling(ASPHALT_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return asphaltTexel(x, y, P); });
    Pcg32 rng(ASPHALT_MARKS_SEED);
    for (int i = 0; i < ASPHALT_STONES; ++i)
        paintAggregate(c, rng, static_cast<float>(P));
    for (int i = 0; i < ASPHALT_SEALS; ++i)
        paintSeal(c, rng, static_cast<float>(P));
    c.closeSeam();
    return c;
}

Canvas steelPlateFloor()
{
    Canvas c = Canvas::tiling(PLATE_SIZE);
    const int P = c.period();
    forEachTexel(c, [&](int x, int y) { return plateTexel(x, y, P); });
    c.closeSeam();
    return c;
}

} // namespace assetgen
