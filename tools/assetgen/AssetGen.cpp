// Rotmarch art generator.
//
// Every sprite and texture the game loads is painted here from code, so the repository carries no binary
// art and a fresh checkout builds the same pictures byte for byte. Shapes are signed distance fields
// (soft 1-px edges), lit as low domes from the upper left; textures are periodic value noise so they tile.
//
// Usage: rotmarch-assetgen <data-dir>   (writes <data-dir>/images/...)

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// ---------------------------------------------------------------------------------------------------------
// Maths

constexpr float kPi = 3.14159265358979f;

// Two-dimensional point or offset in pixels, with x to the right and y down the picture as in the
// canvas rows. Every shape, albedo and noise call takes one.
struct Vec
{
    float x = 0, y = 0;
};

// Component-wise sum. With the minus and scalar operators below, this is all the vector algebra
// the shapes need.
Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, float k)
{
    return {a.x * k, a.y * k};
}
float dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
// Euclidean length, the basis of every distance the shapes return.
float length(Vec a)
{
    return std::sqrt(dot(a, a));
}
// Rotates by ang in the usual x-right, y-up sense, which looks clockwise on screen because y
// points down. Shapes pass minus their angle to bring the sample point into their own frame.
Vec rotate(Vec a, float ang)
{
    const float c = std::cos(ang), s = std::sin(ang);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
// Linear interpolation: t = 0 gives a, t = 1 gives b, and t = 0.32 gives a point about a third of
// the way, as the zombie elbows use.
Vec lerp(Vec a, Vec b, float t)
{
    return a + (b - a) * t;
}

// Clamps to [0, 1]; used for coverage, blend weights and projection parameters.
float clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}
float mixf(float a, float b, float t)
{
    return a + (b - a) * t;
}
// Hermite ease between two edges: 0 at or below e0, 1 at or above e1, 0.5 halfway. The textures
// use it to turn noise into soft-edged masks such as stains and worn patches.
float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// Modulo that stays non-negative for negative i. For example, wrapIndex(-1, 127) = ((-1 % 127) +
// 127) % 127 = 126, where plain % would give -1. Used to wrap lattice points and tiling-canvas
// pixels.
int wrapIndex(int i, int n)
{
    return ((i % n) + n) % n;
}

// ---------------------------------------------------------------------------------------------------------
// Colour (straight alpha, 0..1)

struct Color
{
    // Straight (non-premultiplied) channels. Values above 1 can appear after scaling or specular
    // highlights and are only clamped when converted to an image.
    float r = 0, g = 0, b = 0, a = 1;
};

// Takes 0..255 channel values and an alpha already in 0..1.
Color rgb(int r, int g, int b, float a = 1)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
// Linear blend of all four channels, alpha included.
Color mix(Color a, Color b, float t)
{
    return {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t), mixf(a.a, b.a, t)};
}
// Multiplies the colour channels but leaves alpha alone, so brightening or darkening never changes
// coverage.
Color scale(Color c, float k)
{
    return {c.r * k, c.g * k, c.b * k, c.a};
}
Color withAlpha(Color c, float a)
{
    return {c.r, c.g, c.b, a};
}

// ---------------------------------------------------------------------------------------------------------
// Randomness: one fixed-seed generator per picture, so editing one picture leaves the others unchanged.

class Pcg32
{
public:
    // Starts from zero, steps once, adds the seed and steps again, so the seed passes through the
    // state update before the first output. Pictures rely on a fixed sequence of draws from one
    // seed, so reordering draws changes the picture.
    explicit Pcg32(std::uint64_t seed) : state_(0)
    {
        next();
        state_ += seed;
        next();
    }
    std::uint32_t next()
    {
        // The output is computed from the state before the update, so each call advances the state
        // by exactly one linear-congruential step.
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        // Folds a xorshift of the high state bits down to 32 bits; the top five bits of the old
        // state then choose the rotation.
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        // Masking the left shift with & 31 keeps its count below 32 when rot is 0; shifting a
        // 32-bit value by 32 would be undefined behaviour.
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
    // Keeps the top 24 bits and scales by 2^-24, giving evenly spaced values in [0, 1). The
    // largest result is (2^24 - 1) / 2^24, exactly representable as a float, so 1.0 never comes
    // out.
    float uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }
    // Half-open range [lo, hi). For example, range(50, 78) in the wood floor puts the second joint
    // 50 to just under 78 px after the first.
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    // Expects n > 0 and returns 0..n-1. For example, below(5) gives 0..4, so a concrete crack gets
    // 4 to 8 segments.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    // The whole generator state; two generators built with the same seed yield identical
    // sequences.
    std::uint64_t state_;
};

// Stateless integer mixer of alternating xor-shifts and multiplies. It is used where a value must
// depend only on coordinates, never on the order of draws.
std::uint32_t hashU32(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Hashes a lattice point and a seed to [0, 1). y and the seed are mixed first, then combined with
// the scaled x and mixed again. The same (x, y, seed) always gives the same value, and another
// seed gives an unrelated field.
float hash2(int x, int y, std::uint32_t seed)
{
    const std::uint32_t h = hashU32(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                                    hashU32(static_cast<std::uint32_t>(y) + seed * 0x85EBCA77U));
    // Same 24-bit conversion as Pcg32::uniform.
    return (h >> 8) * (1.0f / 16777216.0f);
}

// Value noise in [0,1]. A period of 0 means "does not repeat"; otherwise the lattice wraps so a texture
// sampled over exactly one period tiles without a seam.
float valueNoise(float x, float y, int periodX, int periodY, std::uint32_t seed)
{
    // Lattice cell containing the point. Floor rather than truncation keeps negative coordinates
    // in the correct cell.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Quintic fade 6t^5 - 15t^4 + 10t^3: 0 at t = 0, 0.5 at t = 0.5, 1 at t = 1, with flat first
    // and second derivatives at lattice points, so cell borders do not show as creases.
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    // With periodX = 4, the corner ix + 1 = 4 wraps to 0, so the last cell blends back into the
    // first and the noise repeats every 4 lattice units.
    auto wx = [&](int i) { return periodX > 0 ? wrapIndex(i, periodX) : i; };
    auto wy = [&](int i) { return periodY > 0 ? wrapIndex(i, periodY) : i; };
    const float a = hash2(wx(ix), wy(iy), seed), b = hash2(wx(ix + 1), wy(iy), seed);
    const float c = hash2(wx(ix), wy(iy + 1), seed), d = hash2(wx(ix + 1), wy(iy + 1), seed);
    // Bilinear blend of the four corner hashes with the faded weights, so the result never leaves
    // the range of the corners, inside [0, 1).
    return mixf(mixf(a, b, tx), mixf(c, d, tx), ty);
}

// Tileable fractal noise over texture coordinates u,v in [0,1); cellsX/cellsY set the coarsest scale.
float fbm(float u, float v, int cellsX, int cellsY, int octaves, std::uint32_t seed, float gain = 0.5f)
{
    // norm sums the octave amplitudes, so the result is a weighted average that stays in [0, 1].
    // With the default gain and 3 octaves, norm = 1 + 0.5 + 0.25 = 1.75.
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i)
    {
        // The lattice period equals the cell count, so u and v in [0, 1) cover exactly one period
        // at every octave. Each octave gets its own seed offset so the octaves are not scaled
        // copies of each other.
        sum += amp * valueNoise(u * cellsX, v * cellsY, cellsX, cellsY, seed + 1013U * i);
        norm += amp;
        amp *= gain;
        // Doubling both counts halves the feature size while keeping an integer period, which
        // keeps every octave tileable.
        cellsX *= 2;
        cellsY *= 2;
    }
    return sum / norm;
}

// Non-repeating fractal noise in pixel space, for sprites.
float fbmFree(Vec p, float scale, int octaves, std::uint32_t seed)
{
    // f converts pixels to lattice units, so scale is the first octave's feature size in pixels.
    // For example, scale 6 puts a lattice point every 6 px, the next octave every 3 px.
    float sum = 0, amp = 1, norm = 0, f = 1.0f / scale;
    for (int i = 0; i < octaves; ++i)
    {
        // A period of 0 turns wrapping off, so sprites get noise that never repeats across the
        // canvas.
        sum += amp * valueNoise(p.x * f, p.y * f, 0, 0, seed + 7919U * i);
        norm += amp;
        amp *= 0.5f;
        f *= 2;
    }
    return sum / norm;
}

// ---------------------------------------------------------------------------------------------------------
// Canvas

class Canvas
{
public:
    // Pixels are stored row by row at index y * w + x. This constructor makes an ordinary canvas
    // (period 0) that drops out-of-range drawing, and it is fully transparent by default.
    Canvas(int w, int h, Color fill = {0, 0, 0, 0}) : w_(w), h_(h), px_(static_cast<size_t>(w * h), fill) {}
    int width() const { return w_; }
    int height() const { return h_; }

    // The game tiles textures with one pixel of overlap, so a tiling picture of size S repeats every
    // S-1 pixels: marks wrap at the period and the last row and column repeat the first.
    static Canvas tiling(int size) { return Canvas(size, size, {0, 0, 0, 1}, size - 1); }
    // 0 for an ordinary canvas, size - 1 for a tiling one.
    int period() const { return period_; }
    // Copies the period square onto the overlap. For a 128-px texture the period is 127, so only
    // column 127 and row 127 are rewritten, from column 0 and row 0. Must run after all painting
    // on a tiling canvas, since blend and forEachTexel only write inside the period square.
    void closeSeam()
    {
        if (period_ <= 0)
            return;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (x >= period_ || y >= period_)
                    at(x, y) = at(x % period_, y % period_);
    }
    // Unchecked access: callers keep 0 <= x < width and 0 <= y < height.
    Color& at(int x, int y) { return px_[static_cast<size_t>(y * w_ + x)]; }
    const Color& at(int x, int y) const { return px_[static_cast<size_t>(y * w_ + x)]; }

    // Porter-Duff "over" with coverage; a tiling canvas wraps out-of-range pixels around.
    void blend(int x, int y, Color c, float cover)
    {
        // On a tiling canvas, a mark at x = -1 lands at x = period - 1, so shapes crossing an edge
        // continue on the opposite side. An ordinary canvas simply drops out-of-range pixels.
        if (period_ > 0)
        {
            x = wrapIndex(x, period_);
            y = wrapIndex(y, period_);
        }
        else if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return;
        // Source alpha times coverage. When it is zero the pixel is left unchanged.
        const float sa = clamp01(c.a * cover);
        if (sa <= 0)
            return;
        Color& d = at(x, y);
        // Over operator in straight alpha: the new alpha is sa + da(1 - sa), and the colour is the
        // alpha-weighted mix divided by it. Over a transparent pixel, sa = 0.8 gives oa = 0.8, kd
        // = 0 and ks = 1, keeping the source colour. Over an opaque pixel, oa = 1 with ks = 0.8
        // and kd = 0.2.
        const float oa = sa + d.a * (1 - sa);
        // Guards the division when both source and destination are fully transparent.
        if (oa <= 0)
            return;
        const float kd = d.a * (1 - sa) / oa, ks = sa / oa;
        d = {c.r * ks + d.r * kd, c.g * ks + d.g * kd, c.b * ks + d.b * kd, oa};
    }

    // Converts to an 8-bit RGBA image of the same size, one pixel per canvas pixel.
    sf::Image toImage() const
    {
        sf::Image img;
        img.create(static_cast<unsigned>(w_), static_cast<unsigned>(h_));
        // Clamps before rounding, so channels pushed above 1 by highlights become 255 instead of
        // overflowing the byte.
        auto q = [](float v) { return static_cast<sf::Uint8>(std::lround(clamp01(v) * 255.0f)); };
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
            {
                const Color& c = at(x, y);
                // Fully transparent pixels get black so the encoder sees identical bytes there.
                if (c.a <= 0.5f / 255.0f)
                    img.setPixel(x, y, sf::Color(0, 0, 0, 0));
                else
                    img.setPixel(x, y, sf::Color(q(c.r), q(c.g), q(c.b), q(c.a)));
            }
        return img;
    }

private:
    // Private so that only tiling() can set a period. It delegates to the public constructor, then
    // stores the period.
    Canvas(int w, int h, Color fill, int period) : Canvas(w, h, fill) { period_ = period; }

    // Full pixel size, which for a tiling canvas is one more than the period.
    int w_, h_;
    int period_ = 0;
    // Straight-alpha colours, w_ * h_ entries in row order.
    std::vector<Color> px_;
};

// ---------------------------------------------------------------------------------------------------------
// Shapes as signed distance fields (negative inside, in pixels)

using Sdf = std::function<float(Vec)>;

// Exact distance to a circle: negative inside, zero on the rim. For example, circle({10, 10}, 3)
// returns 1 at (14, 10).
Sdf circle(Vec c, float r)
{
    return [=](Vec p) { return length(p - c) - r; };
}

// Capsule whose radius tapers from ra at a to rb at b: limbs, barrels, blades of grass.
Sdf capsule(Vec a, Vec b, float ra, float rb = -1)
{
    // A negative rb, the default, means a constant radius.
    if (rb < 0)
        rb = ra;
    return [=](Vec p)
    {
        // h is the projection of p onto segment ab, clamped to [0, 1]. The max keeps a zero-length
        // segment from dividing by zero; h is then 0 and the capsule is a circle of radius ra,
        // which the round tracers use.
        const Vec pa = p - a, ba = b - a;
        const float h = clamp01(dot(pa, ba) / std::max(1e-6f, dot(ba, ba)));
        // Distance to the nearest point on the segment minus the radius mixed from ra and rb at
        // that point, so the shape narrows smoothly from a to b.
        return length(pa - ba * h) - mixf(ra, rb, h);
    };
}

// Box given by centre and half size, with rounded corners and optional rotation.
Sdf box(Vec c, Vec half, float round = 0, float ang = 0)
{
    return [=](Vec p)
    {
        // Moves the sample into the box's own frame; rotating the point by -ang turns the box by
        // +ang.
        Vec q = rotate(p - c, -ang);
        // Shrinking the half size by round and subtracting round at the end rounds the corners
        // without changing the outer extent. For example, half {10.5, 8.5} with round 4.5 still
        // spans 21 by 17 px.
        q = {std::fabs(q.x) - half.x + round, std::fabs(q.y) - half.y + round};
        const Vec m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // Outside the box, length(m) is the distance to the shrunken core. Inside, the min/max
        // term gives the negative distance to the nearest side.
        return length(m) + std::min(std::max(q.x, q.y), 0.0f) - round;
    };
}

// Box from corner coordinates, which reads better for side-view weapon parts.
Sdf rectXY(float x0, float y0, float x1, float y1, float round = 0)
{
    // For example, rectXY(22, 17, 90, 25, 2) is a box centred at (56, 21) with half size (34, 4).
    return box({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, round);
}

Sdf ellipse(Vec c, Vec rad, float ang = 0)
{
    return [=](Vec p)
    {
        const Vec q = rotate(p - c, -ang);
        // k0 is the implicit value |q / rad|: below 1 inside, exactly 1 on the rim.
        const float k0 = length({q.x / rad.x, q.y / rad.y});
        const float k1 = length({q.x / (rad.x * rad.x), q.y / (rad.y * rad.y)});
        // Inside, the depth is k0 - 1 scaled by the smaller radius; outside, k0(k0 - 1) / k1 uses
        // the gradient length. For a circle, where rad.x = rad.y = r, both branches give exactly
        // |q| - r.
        if (k0 < 1)
            return (k0 - 1) * std::min(rad.x, rad.y);
        return k0 * (k0 - 1) / std::max(k1, 1e-6f);
    };
}

// Vertices in order around the outline; the list is captured by value in the returned function.
Sdf polygon(std::vector<Vec> v)
{
    return [v](Vec p)
    {
        // Keeps the smallest squared distance to any edge, starting from vertex 0, and takes one
        // square root at the end.
        float d = dot(p - v[0], p - v[0]);
        float s = 1;
        // j trails i and starts at the last vertex, so the loop also visits the closing edge from
        // the last vertex back to the first.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i)
        {
            const Vec e = v[j] - v[i], w = p - v[i];
            // Closest point on edge j..i, found by clamping the projection of w onto e.
            const Vec b = w - e * clamp01(dot(w, e) / dot(e, e));
            d = std::min(d, dot(b, b));
            // Winding test decides the sign.
            const bool above = p.y >= v[i].y;
            const bool below = p.y < v[j].y;
            const bool left = e.x * w.y > e.y * w.x;
            // Flips the sign at each edge that a horizontal ray from p crosses in the direction
            // matched by the side test. An odd count leaves s = -1, inside. The distance itself is
            // exact; only its sign comes from this count.
            if ((above && below && left) || (!above && !below && !left))
                s = -s;
        }
        return s * std::sqrt(d);
    };
}

// Union keeps the nearer surface, so overlapping parts read as one shape and are lit as one dome.
Sdf unite(Sdf a, Sdf b)
{
    return [=](Vec p) { return std::min(a(p), b(p)); };
}
// Cuts b out of a; the trigger guards and the door frame remove an inner box from an outer one
// this way.
Sdf subtract(Sdf a, Sdf b)
{
    return [=](Vec p) { return std::max(a(p), -b(p)); };
}
// Keeps only the overlap; the helmet rim is a ring clipped to a box this way.
Sdf intersect(Sdf a, Sdf b)
{
    return [=](Vec p) { return std::max(a(p), b(p)); };
}
// Ring of the given thickness along a shape's edge.
Sdf shell(Sdf a, float thickness)
{
    // The band lies just inside a's edge, where -thickness <= a <= 0. For example, thickness 2.2
    // keeps a 2.2-px rim of a rectangle and drops its middle.
    return [=](Vec p) { return std::fabs(a(p) + thickness / 2) - thickness / 2; };
}
// fbmFree is in [0, 1], so the offset is in [-amount, amount] and the edge wobbles by up to amount
// pixels. The result is no longer an exact distance, which mostly affects the lighting slope near
// the edge.
Sdf roughen(Sdf a, float amount, float scale, std::uint32_t seed)
{
    return [=](Vec p) { return a(p) + (fbmFree(p, scale, 2, seed) - 0.5f) * 2 * amount; };
}

// ---------------------------------------------------------------------------------------------------------
// Painting

struct Box2
{
    // Pixel bounds with x0 and y0 inclusive and x1 and y1 exclusive, as paint loops them.
    int x0, y0, x1, y1;
};

// Whole canvas.
Box2 fullBox(const Canvas& c)
{
    return {0, 0, c.width(), c.height()};
}

using Albedo = std::function<Color(Vec)>;

// Tells paint how to colour and light a shape; shade reads round, gloss and shine.
struct Material
{
    // Colour at a point in pixel coordinates, evaluated once per covered pixel.
    Albedo albedo;
    float round = 4;    // how far in from the edge the surface bulges (px); 0 = flat
    float gloss = 0.1f; // highlight strength
    float shine = 12;   // highlight tightness
};

// Material with one constant colour; round 0 paints it flat, with no lighting.
Material flat(Color c, float round = 4, float gloss = 0.08f, float shine = 12)
{
    return {[c](Vec) { return c; }, round, gloss, shine};
}

// Key light from the upper left, a little above the picture plane.
struct Light
{
    // Direction towards the light before normalisation; negative x and y put it up and to the
    // left.
    float x = -0.45f, y = -0.62f, z = 0.64f;
};
// Normalised once at start-up, so shade can use it directly as a unit vector.
const Light kLight = []
{
    Light l;
    const float n = std::sqrt(l.x * l.x + l.y * l.y + l.z * l.z);
    l.x /= n;
    l.y /= n;
    l.z /= n;
    return l;
}();

// Lights a pixel as if the shape were a dome rising from its edge. The height follows a quarter
// circle across the first round pixels inside the edge and is flat beyond. Interiors therefore
// keep their base colour, and only rims are shaded and highlighted.
Color shade(const Sdf& sdf, Vec p, Color base, const Material& m)
{
    // Round 0 or less means no relief; the base colour is returned unchanged.
    if (m.round <= 0)
        return base;
    auto height = [&](Vec q)
    {
        // t runs from 0 on the edge to 1 at round pixels inside. For example, round 4 at 2 px
        // inside gives t = 0.5 and height 4 * sqrt(1 - 0.25) ≈ 3.46.
        const float t = clamp01(-sdf(q) / m.round);
        return m.round * std::sqrt(1 - (1 - t) * (1 - t));
    };
    // Central differences 0.7 px apart estimate the slope. Each lit pixel costs four more
    // evaluations of the whole shape.
    const float e = 0.7f;
    const float hx = (height({p.x + e, p.y}) - height({p.x - e, p.y})) / (2 * e);
    const float hy = (height({p.x, p.y + e}) - height({p.x, p.y - e})) / (2 * e);
    // Normal of the height field z = h(x, y), normalised next.
    float nx = -hx, ny = -hy, nz = 1;
    const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= nl;
    ny /= nl;
    nz /= nl;
    const float ndl = std::max(0.0f, nx * kLight.x + ny * kLight.y + nz * kLight.z);
    const float amb = 0.42f, dif = 0.58f;
    // Divides by the value for a flat normal (0, 0, 1), so a flat interior gets k = 1 and keeps
    // exactly its albedo. Slopes facing the light get k above 1, slopes facing away get less.
    const float k = (amb + dif * ndl) / (amb + dif * kLight.z);
    // Blinn half vector with the viewer straight above.
    float hx2 = kLight.x, hy2 = kLight.y, hz2 = kLight.z + 1;
    const float hl = std::sqrt(hx2 * hx2 + hy2 * hy2 + hz2 * hz2);
    hx2 /= hl;
    hy2 /= hl;
    hz2 /= hl;
    // Specular term added equally to every channel. It can push a channel above 1, which toImage
    // clamps.
    const float sp = m.gloss * std::pow(std::max(0.0f, nx * hx2 + ny * hy2 + nz * hz2), m.shine);
    // Alpha passes through untouched: lighting never changes coverage.
    return {base.r * k + sp, base.g * k + sp, base.b * k + sp, base.a};
}

// Rasterises a shape by sampling each pixel centre inside the box. Coverage is 0.5 - d: a centre
// on the edge gets half coverage, one 0.5 px inside gets full coverage, and one 0.5 px outside
// gets none, giving a 1-px soft edge.
void paint(Canvas& c, const Sdf& sdf, const Material& m, Box2 b)
{
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x)
        {
            const Vec p{x + 0.5f, y + 0.5f};
            const float d = sdf(p);
            // Skips pixels that would get no coverage before paying for albedo and lighting.
            if (d >= 0.5f)
                continue;
            const float cover = clamp01(0.5f - d);
            // Albedo and lighting are taken at the pixel centre, and blend applies coverage. On
            // tiling canvases blend wraps, so the box may extend past the edges there.
            c.blend(x, y, shade(sdf, p, m.albedo(p), m), cover);
        }
}
// Paints over the whole canvas, as the sprites do. Textures pass a small box from around() instead
// of testing every pixel.
void paint(Canvas& c, const Sdf& sdf, const Material& m)
{
    paint(c, sdf, m, fullBox(c));
}

// Soft shadow a part throws on what is already painted; never adds opacity of its own.
void castShadow(Canvas& c, const Sdf& sdf, Vec offset, float blur, float strength)
{
    // Called just before the part itself is painted. The part then hides most of its own shadow,
    // leaving the shifted fringe on the layers below. Offsets move the shadow right and down, away
    // from the upper-left light.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
        {
            Color& px = c.at(x, y);
            // Transparent pixels are skipped, so a shadow never shows outside the existing
            // silhouette.
            if (px.a <= 0)
                continue;
            // Sampling at p - offset is the same as moving the shape by offset.
            const float d = sdf(Vec{x + 0.5f, y + 0.5f} - offset);
            // Full strength deep inside the moved shape, half on its edge, none at blur pixels
            // outside. For example, strength 0.4 darkens fully covered pixels by 40%.
            const float s = strength * (1 - smoothstep(-blur, blur, d));
            px.r *= 1 - s;
            px.g *= 1 - s;
            px.b *= 1 - s;
        }
}

// Dark rim around the whole silhouette so sprites read on any floor.
void outline(Canvas& c, Color col)
{
    // Reads from a snapshot, so rim pixels written in this pass do not feed their neighbours and
    // grow the rim further.
    Canvas src = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
        {
            // a becomes the strongest weighted alpha in the 3x3 neighbourhood, the pixel itself
            // included.
            float a = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= c.width() || sy >= c.height())
                        continue;
                    // Diagonal neighbours count at 0.55, so the rim is lighter at corners and
                    // looks rounder.
                    const float w = (dx != 0 && dy != 0) ? 0.55f : 1.0f;
                    a = std::max(a, src.at(sx, sy).a * w);
                }
            // Every pixel is rebuilt: the rim colour at the neighbourhood alpha, with the original
            // pixel composited over it. Opaque pixels stay as they were, and the rim shows only
            // around them. Neighbours outside the canvas are ignored, so shapes touching the
            // border get no rim there.
            c.at(x, y) = withAlpha(col, col.a * a);
            c.blend(x, y, src.at(x, y), 1);
        }
}

// Per-pixel pass: f receives pixel coords and the current colour.
void forEachPixel(Canvas& c, const std::function<Color(int, int, Color)>& f)
{
    // Row-major and in place; f receives only the colour of the pixel it replaces.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.at(x, y) = f(x, y, c.at(x, y));
}

// Per-texel pass over one period of a tiling canvas; the seam is filled in by closeSeam().
void forEachTexel(Canvas& c, const std::function<Color(int, int)>& f)
{
    // Only the period square is visited, x and y in 0..126 for a 128-px canvas.
    const int p = c.period();
    for (int y = 0; y < p; ++y)
        for (int x = 0; x < p; ++x)
            c.at(x, y) = f(x, y);
}

// Bounding box around a point, for small marks on tiling textures (may run past the edge and wrap).
Box2 around(Vec p, float r)
{
    // Square of radius r around p, floored and ceiled, plus one on the far side because x1 and y1
    // are exclusive. For example, p = (10.3, 5.7) with r = 1 gives {9, 4, 13, 8}. Values may be
    // negative or pass the period; the tiling canvas wraps them.
    return {static_cast<int>(std::floor(p.x - r)), static_cast<int>(std::floor(p.y - r)),
            static_cast<int>(std::ceil(p.x + r)) + 1, static_cast<int>(std::ceil(p.y + r)) + 1};
}

// ---------------------------------------------------------------------------------------------------------
// Floor, wall and window textures. Each repeats every S-1 pixels (see Canvas::tiling).

// Default floor: warm wooden boards running left to right with staggered butt joints.
Canvas woodFloor()
{
    // Eight rows of boards over a 127-px period.
    Canvas c = Canvas::tiling(128);
    const int P = c.period(), rows = 8;
    // Integer row starts 0, 15, 31, 47, 63, 79, 95, 111 and 127. Rows are 15 or 16 px tall, and
    // rowStart(rows) ends exactly at the period.
    auto rowStart = [&](int r) { return r * P / rows; };
    // Draws come in a fixed order: first joint, then the gap to the second, then two tones per
    // row. Changing the order changes every board.
    Pcg32 rng(101);
    std::vector<std::vector<float>> joints(rows), tones(rows);
    for (int r = 0; r < rows; ++r)
    {
        const float first = rng.range(0, static_cast<float>(P));
        // Two joints per row, 50 to 78 px apart, split the row into two boards that wrap around
        // the period.
        joints[r] = {first, first + rng.range(50, 78)};
        // Per-board tone in [-1, 1), weighted by 0.22 below.
        tones[r] = {rng.range(-1, 1), rng.range(-1, 1)};
    }
    const float fp = static_cast<float>(P);
    // Signed distance along the row from a joint, wrapped into [-P/2, P/2).
    auto fromJoint = [&](float x, float j) { return std::fmod(x - j + 1.5f * fp, fp) - fp / 2; };
    const Color light = rgb(156, 110, 68), dark = rgb(104, 68, 40);
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     // Finds the row containing y by walking down from the last row. For example,
                     // y = 20 stops at r = 1, which starts at 15, giving v = 5 and rowH = 16.
                     int r = rows - 1;
                     while (rowStart(r) > y)
                         --r;
                     const int v = y - rowStart(r), rowH = rowStart(r + 1) - rowStart(r);
                     const float fx = x + 0.5f;
                     const float j0 = joints[r][0], j1 = joints[r][1];
                     // span is the length of board 0, from j0 rightwards to j1 modulo the period.
                     // A pixel less than span past j0, also modulo the period, is on board 0; any
                     // other pixel is on board 1. This holds even when a board crosses the seam.
                     const float span = std::fmod(j1 - j0 + 2 * fp, fp);
                     const int board = std::fmod(fx - j0 + 2 * fp, fp) < span ? 0 : 1;
                     const float tone = tones[r][board];
                     // Seed per board, for example 507 for row 3 board 1, so neighbouring boards
                     // get different grain.
                     const std::uint32_t seed = 500U + static_cast<std::uint32_t>(r * 2 + board);
                     const float u = fx / P, w = (y + 0.5f) / P;
                     // 2 by 32 cells stretch the grain sixteen times along x, the direction the
                     // boards run.
                     const float grain = fbm(u, w, 2, 32, 3, seed);
                     // Growth rings: a sine of the distorted grain, mapped to [0, 1].
                     const float rings =
                         0.5f + 0.5f * std::sin((grain * 9 + fbm(u, w, 4, 8, 2, seed + 9) * 3) * kPi * 2);
                     // Fine fibres on a 64 by 128 lattice, periodic with the texture.
                     const float fibres = valueNoise(u * 64, w * 128, 64, 128, seed + 33);
                     // Base brightness 0.45, shifted by board tone, rings and fibres, and clamped
                     // before choosing between the dark and light woods.
                     const float t = 0.45f + 0.22f * tone + 0.38f * (rings - 0.5f) + 0.2f * (fibres - 0.5f);
                     Color col = mix(dark, light, clamp01(t));
                     // Worn traffic areas and old varnish.
                     col = scale(col, 0.88f + 0.22f * fbm(u, w, 3, 3, 3, 77));
                     // Bevel: dark seam between rows, lit upper edge, shaded lower edge.
                     if (v == 0)
                         col = scale(col, 0.35f);
                     else if (v == 1)
                         col = scale(col, 1.18f);
                     else if (v == rowH - 1)
                         col = scale(col, 0.72f);
                     // Butt joints: dark cut with a highlight on its right, a pair of nails beside it.
                     for (float j : joints[r])
                     {
                         // Signed distance from this joint along the row. It drives the cut (|dx|
                         // < 0.75), the lit strip just right of it, and the nails.
                         const float dx = fromJoint(fx, j);
                         if (std::fabs(dx) < 0.75f)
                             col = scale(col, 0.35f);
                         else if (dx > 0.75f && dx < 1.75f)
                             col = scale(col, 1.15f);
                         // Two nails per joint, 4.5 px from the top and the bottom of the board,
                         // 3.5 px right of the cut.
                         for (float ny : {4.5f, rowH - 4.5f})
                         {
                             // The mix weight falls from 0.7 at the nail centre to 0.07 at 1.2 px,
                             // where the nail ends.
                             const float d = length({dx - 3.5f, (v + 0.5f) - ny});
                             if (d < 1.2f)
                                 col = mix(col, rgb(60, 46, 34), 0.7f * clamp01(1.3f - d));
                         }
                     }
                     return col;
                 });
    // Copies column 0 and row 0 to column and row 127, so the picture repeats every 127 px.
    c.closeSeam();
    return c;
}

// Kitchen floor: glazed ceramic in a soft checker with grout and grime.
Canvas tileFloor()
{
    // 64-px texture with a 63-px period.
    Canvas c = Canvas::tiling(64);
    const int P = c.period(), split = 32; // two tiles per period: 32 and 31 px
    const Color cream = rgb(204, 198, 180), slate = rgb(98, 116, 118), grout = rgb(112, 106, 96);
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     // Which of the 2 by 2 tiles the texel lies in, and its position inside that
                     // tile.
                     const int tx = x < split ? 0 : 1, ty = y < split ? 0 : 1;
                     const int lx = x - tx * split, ly = y - ty * split;
                     // Tiles in the second column or row are 31 px rather than 32, so two tiles
                     // fill the 63-px period.
                     const int tw = tx ? P - split : split, th = ty ? P - split : split;
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     // Every tile has a one-pixel grout ring, so two tiles meeting show a 2-px
                     // line. The same holds across the seam, where column 62, the last of tile 1,
                     // meets column 0.
                     if (lx == 0 || ly == 0 || lx == tw - 1 || ly == th - 1)
                         return scale(grout, 0.85f + 0.3f * fbm(u, v, 16, 16, 2, 5));
                     // Checker: tiles (0, 0) and (1, 1) are cream, the other two slate.
                     Color base = ((tx + ty) % 2 == 0) ? cream : slate;
                     // The seed varies per tile, so each tile gets its own mottling.
                     base = scale(base, 0.92f + 0.14f * fbm(u, v, 4, 4, 3, 11U + tx * 3U + ty));
                     // Inner bevel: lit on the first row or column inside the grout, shaded on the
                     // last.
                     if (lx == 1 || ly == 1)
                         base = scale(base, 1.14f);
                     if (lx == tw - 2 || ly == th - 2)
                         base = scale(base, 0.8f);
                     // Grime settles along the grout.
                     const float edge = std::min(std::min(lx, tw - 1 - lx), std::min(ly, th - 1 - ly)) + 0.5f;
                     // Grime darkens by up to 25% close to the grout, modulated by noise, and is
                     // gone 5 px in.
                     base = scale(base, 1 - 0.25f * (1 - smoothstep(1, 5, edge)) * fbm(u, v, 8, 8, 3, 23));
                     // Soft sheen towards the upper left of each tile.
                     base = scale(base, 1 + 0.06f * (1 - (lx + ly) / (2.0f * split)));
                     // Broad stains where coarse noise passes 0.6, blending up to 25% towards
                     // brown.
                     return mix(base, rgb(90, 80, 62),
                                0.25f * smoothstep(0.6f, 0.85f, fbm(u, v, 2, 2, 4, 91)));
                 });
    c.closeSeam();
    return c;
}

// Garage floor: stained poured concrete with saw cuts, pits and hairline cracks.
Canvas concreteFloor()
{
    // 128-px texture with a 127-px period.
    Canvas c = Canvas::tiling(128);
    const int P = c.period();
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     // Base mottling between two greys from five octaves.
                     Color col = mix(rgb(98, 98, 94), rgb(146, 145, 138), fbm(u, v, 4, 4, 5, 301));
                     // Per-texel speckle from the raw coordinates. Only the period square is
                     // computed, and closeSeam copies the rest, so it still tiles.
                     col = scale(col, 0.93f + 0.12f * hash2(x, y, 302));
                     // Brown stains where mid-scale noise is high.
                     col =
                         mix(col, rgb(84, 74, 58), 0.55f * smoothstep(0.55f, 0.75f, fbm(u, v, 3, 3, 4, 303)));
                     // Large darker patches, up to 18%.
                     col = scale(col, 1 - 0.18f * smoothstep(0.5f, 0.8f, fbm(u, v, 2, 2, 3, 304)));
                     // A saw cut along column 0 and row 0 with a lit strip beside it, so the slab
                     // joints repeat once per period.
                     if (x == 0 || y == 0)
                         col = scale(col, 0.55f);
                     else if (x == 1 || y == 1)
                         col = scale(col, 1.12f);
                     return col;
                 });
    // Pits and cracks are drawn over the base, in a fixed order of draws from this generator.
    Pcg32 rng(305);
    for (int i = 0; i < 40; ++i)
    {
        // Forty pits: a dark dot, and a smaller faint pale dot shifted 0.7 px down and right.
        const Vec p{rng.range(0, P), rng.range(0, P)};
        const float r = rng.range(0.5f, 1.3f);
        paint(c, circle(p, r), flat(rgb(60, 58, 54, 0.8f), 0), around(p, r + 1));
        paint(c, circle(p + Vec{0.7f, 0.7f}, r * 0.6f), flat(rgb(170, 168, 160, 0.35f), 0), around(p, r + 2));
    }
    // Two cracks, each a random walk of 4 to 8 segments, 3 to 7 px long, turning up to 0.6 rad at
    // each step.
    for (int k = 0; k < 2; ++k)
    {
        Vec p{rng.range(0, P), rng.range(0, P)};
        float ang = rng.range(0, 2 * kPi);
        const int steps = 4 + rng.below(5);
        for (int i = 0; i < steps; ++i)
        {
            ang += rng.range(-0.6f, 0.6f);
            const Vec q = p + Vec{std::cos(ang), std::sin(ang)} * rng.range(3, 7);
            // The box reaches 9 px from the segment start. That is more than the 7-px maximum
            // length plus the 0.4-px radius and soft edge, so no segment is clipped.
            paint(c, capsule(p, q, 0.4f), flat(rgb(60, 58, 54, 0.55f), 0), around(p, 9));
            p = q;
        }
    }
    c.closeSeam();
    return c;
}

// Office and hall: worn burgundy carpet with a woven diamond motif, flattened where people walked.
Canvas carpetFloor()
{
    Canvas c = Canvas::tiling(64);
    const int P = c.period();
    // A 31.5-px cell puts two diamond cells in the 63-px period, so the motif lines up across the
    // seam. half is the distance from a cell centre to its sides.
    const float cell = P / 2.0f, half = cell / 2;
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     // hash2(x / 2, y) repeats over pairs of columns, adding a short horizontal
                     // weave to the per-texel noise.
                     const float fibre = hash2(x, y, 401) * 0.6f + hash2(x / 2, y, 402) * 0.4f;
                     Color col = mix(rgb(96, 30, 36), rgb(136, 48, 52), fibre);
                     // Diamond lattice, two per period: a gold thread and a darker heart.
                     const float px = std::fabs(std::fmod(x + 0.5f, cell) - half),
                                 py = std::fabs(std::fmod(y + 0.5f, cell) - half);
                     // Manhattan distance from the cell centre, so equal values form diamonds. dd
                     // = half (15.75) is the gold thread touching the cell sides, dd < 7 is the
                     // dark heart, and dd near 10 is a fainter inner thread.
                     const float dd = px + py;
                     if (std::fabs(dd - half) < 1.2f)
                         col = mix(col, rgb(160, 124, 70), 0.55f * (0.7f + 0.3f * fibre));
                     else if (dd < 7)
                         col = mix(col, rgb(64, 28, 40), 0.55f);
                     else if (std::fabs(dd - 10) < 0.8f)
                         col = mix(col, rgb(160, 124, 70), 0.3f);
                     // Worn paths where coarse noise passes 0.45, blended up to 55% towards a
                     // flattened greyish pink.
                     const float worn = smoothstep(0.45f, 0.75f, fbm(u, v, 2, 2, 4, 403));
                     col = mix(col, mix(col, rgb(128, 98, 90), 0.55f), worn);
                     return scale(col, 0.82f + 0.26f * fbm(u, v, 4, 4, 3, 404));
                 });
    c.closeSeam();
    return c;
}

// Ground outside the building: trampled dark grass over dirt, with a few stones.
Canvas grassFloor()
{
    Canvas c = Canvas::tiling(128);
    const int P = c.period();
    // Keeps each texel's turf value, so the blade pass below puts grass only where turf was
    // painted. forEachTexel fills it first.
    std::vector<float> cover(static_cast<size_t>(P * P));
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     // g chooses dirt or turf: pure dirt below 0.42, pure turf above 0.62.
                     const float g = fbm(u, v, 3, 3, 5, 601);
                     cover[static_cast<size_t>(y * P + x)] = g;
                     Color dirt = mix(rgb(62, 50, 36), rgb(92, 76, 54), fbm(u, v, 8, 8, 3, 602));
                     dirt = scale(dirt, 0.9f + 0.2f * hash2(x, y, 603));
                     const Color turf = mix(rgb(38, 56, 26), rgb(62, 82, 36), fbm(u, v, 16, 16, 2, 604));
                     return mix(dirt, turf, smoothstep(0.42f, 0.62f, g));
                 });
    // Fixed order of draws: for each of 1400 candidates, a position and an acceptance draw, then
    // angle, length and shade if accepted. The stones come after.
    Pcg32 rng(605);
    for (int i = 0; i < 1400; ++i)
    {
        const Vec p{rng.range(0, P), rng.range(0, P)};
        // Reads the turf value at the blade root. p lies in [0, P), so the truncated index stays
        // inside the period square.
        const float g = cover[static_cast<size_t>(static_cast<int>(p.y) * P + static_cast<int>(p.x))];
        // Accepts a blade with a probability rising from 0 at g = 0.4 to 1 at g = 0.68, so bare
        // dirt gets none.
        if (rng.uniform() > smoothstep(0.4f, 0.68f, g))
            continue;
        // Blades lean mostly one way, as if trodden.
        const float ang = -kPi / 2 + rng.range(-0.9f, 0.9f) + 0.4f;
        const float len = rng.range(2.5f, 6.0f);
        // An angle of -pi/2 points up the picture; the extra 0.4 rad tilts every blade rightwards
        // before a random spread of up to 0.9 rad each way.
        const Vec q = p + Vec{std::cos(ang), std::sin(ang)} * len;
        // Squaring t biases blades towards the darker green.
        const float t = rng.uniform();
        const Color col = mix(rgb(34, 52, 22), rgb(96, 118, 52), t * t);
        // Each blade tapers from 0.7 to 0.25 px. The box covers its full length plus margin and
        // wraps on the tiling canvas.
        paint(c, capsule(p, q, 0.7f, 0.25f), flat(withAlpha(col, 0.9f), 0), around(p, len + 2));
    }
    // Seven stones: a half-transparent shadow shifted down and right, then a domed ellipse whose
    // round equals its radius.
    for (int i = 0; i < 7; ++i)
    {
        const Vec p{rng.range(0, P), rng.range(0, P)};
        const float r = rng.range(1.0f, 2.2f);
        const Color stone = mix(rgb(70, 66, 58), rgb(104, 98, 86), rng.uniform());
        paint(c, circle(p + Vec{0.6f, 0.8f}, r), flat(rgb(20, 16, 10, 0.5f), 0), around(p, r + 2));
        paint(c, ellipse(p, {r, r * rng.range(0.6f, 1.0f)}, rng.range(0, kPi)), flat(stone, r, 0.05f),
              around(p, r + 2));
    }
    c.closeSeam();
    return c;
}

// Walls: dressed grey granite blocks in staggered courses.
Canvas graniteWall()
{
    Canvas c = Canvas::tiling(64);
    const int P = c.period();
    // Three 21-px courses and 31.5-px blocks, two blocks per period.
    const float rowH = P / 3.0f, blockW = P / 2.0f;
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float fx = x + 0.5f, fy = y + 0.5f;
                     const int row = static_cast<int>(fy / rowH);
                     // Odd courses shift by half a block, so the joints stagger.
                     const float shift = (row % 2) * blockW / 2;
                     const float bx = std::fmod(fx + shift, blockW);
                     // Block index modulo 2 within its course. On a shifted course, the block cut
                     // by the seam gets index 2 on the right (x = 50: (50.5 + 15.75) / 31.5 = 2.1)
                     // and 0 on the left (x = 5 gives 0.67). Both halves therefore share one tone
                     // and seed.
                     const int block = static_cast<int>((fx + shift) / blockW) % 2;
                     const float ly = fy - row * rowH;
                     // Distance to the nearest joint from inside the block.
                     const float edge = std::min(std::min(bx, blockW - bx), std::min(ly, rowH - ly));
                     const float u = fx / P, v = fy / P;
                     const std::uint32_t seed = 700U + static_cast<std::uint32_t>(row * 2 + block);
                     // Mortar joint.
                     if (edge < 1.1f)
                         return mix(rgb(52, 50, 48), rgb(72, 70, 66), fbm(u, v, 9, 9, 2, 701));
                     // Tone from the course and block index, so each stone keeps one steady shade.
                     const float tone = hash2(row, block, 702);
                     Color col = mix(rgb(104, 104, 106), rgb(150, 148, 146), 0.3f + 0.5f * tone);
                     col = scale(col, 0.86f + 0.24f * fbm(u, v, 3, 3, 4, seed));
                     // Granite grain: clusters of dark mica and pale quartz.
                     const float fleck =
                         valueNoise(x * 0.8f, y * 0.8f, 0, 0, 703) * 0.7f + hash2(x, y, 705) * 0.3f;
                     // Dark mica where fleck is low, pale quartz where it is high.
                     if (fleck < 0.22f)
                         col = mix(col, rgb(56, 56, 60), 0.4f);
                     else if (fleck > 0.8f)
                         col = mix(col, rgb(206, 204, 198), 0.3f);
                     col = scale(col, 0.95f + 0.1f * valueNoise(fx * 0.5f, fy * 0.5f, 0, 0, 704));
                     // Chiselled edges: lit top/left, shaded bottom/right.
                     const float bevel = 1 - smoothstep(1.1f, 3.2f, edge);
                     // The bevel weight falls from 1 at the mortar to 0 at 3.2 px. Within 3.2 px
                     // of the top or left edge it brightens by up to 22%; elsewhere, at the bottom
                     // and right, it darkens by up to 32%.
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
    // First fills the whole period with the dark colour that shows between the planks.
    forEachTexel(c,
                 [&](int x, int y)
                 {
                     const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                     return mix(rgb(10, 8, 6), rgb(34, 26, 18), fbm(u, v, 4, 4, 3, 801));
                 });
    // A plank covers rows y0 up to y1 (exclusive) across the full width, with a butt joint at x =
    // joint.
    struct Plank
    {
        int y0, y1;
        float joint;
    };
    // Three 16-px planks with 5-px gaps. Two rows stay open at the top and three at the bottom, so
    // the gap across the seam is also 5 px.
    const Plank planks[] = {{2, 18, 14}, {23, 39, 46}, {44, 60, 30}};
    const float fp = static_cast<float>(P);
    int index = 0;
    for (const Plank& pl : planks)
    {
        // Seeds 810, 820 and 830 leave room for the +1 and +2 offsets used within each plank.
        const std::uint32_t seed = 810U + static_cast<std::uint32_t>(index++) * 10;
        // Writes pixels directly instead of blending, since the planks are fully opaque.
        for (int y = pl.y0; y < pl.y1; ++y)
            for (int x = 0; x < P; ++x)
            {
                const float u = (x + 0.5f) / P, v = (y + 0.5f) / P;
                // 2 by 24 cells stretch the grain along x.
                const float grain = fbm(u, v, 2, 24, 3, seed);
                const float streak = valueNoise(u * 32, v * 64, 32, 64, seed + 1);
                Color col =
                    mix(rgb(58, 40, 26), rgb(112, 82, 54), clamp01(0.2f + grain * 0.7f + streak * 0.2f));
                // Grey-green weathering, blended up to half where noise is high.
                col = mix(col, rgb(40, 42, 36), 0.5f * smoothstep(0.55f, 0.8f, fbm(u, v, 4, 4, 3, seed + 2)));
                const float ly = y + 0.5f - pl.y0, h = static_cast<float>(pl.y1 - pl.y0);
                // The top pixel row of each plank is lit, the bottom one or two rows shaded.
                if (ly < 1.2f)
                    col = scale(col, 1.25f);
                else if (ly > h - 1.5f)
                    col = scale(col, 0.55f);
                // Signed distance from the joint along the row, wrapped at the period.
                const float dj = std::fmod(x + 0.5f - pl.joint + 1.5f * fp, fp) - fp / 2;
                if (std::fabs(dj) < 0.8f)
                    col = rgb(14, 10, 8);
                else if (dj > 0.8f && dj < 2)
                    col = scale(col, 1.2f);
                // Four nails per plank, 4.5 px on each side of the joint at 30% and 70% of its
                // height. Each has a bright head within 0.7 px and a dark ring out to 1.6 px.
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

// ---------------------------------------------------------------------------------------------------------
// Characters (top-down, facing up the picture). Colours stay light: the game multiplies them towards red.

Albedo cloth(Color base, std::uint32_t seed, float weave = 0.08f)
{
    // Cloth albedo: 6-px noise varies brightness by about 10% either way, and a per-pixel hash
    // adds a weave of up to half of weave either way.
    return [=](Vec p)
    {
        const float n = fbmFree(p, 6, 3, seed);
        const float w = hash2(static_cast<int>(p.x), static_cast<int>(p.y), seed + 1);
        return scale(base, 0.9f + 0.2f * n + weave * (w - 0.5f));
    };
}

// Rotting skin with bruises; `blood` adds dark red patches.
Albedo zombieSkin(Color base, Color bruise, std::uint32_t seed, float blood = 0)
{
    // Skin albedo: mottling of about 10% either way, and bruises blended up to 45% where a second
    // noise passes 0.58. Where blood is set, a third noise past 0.66 blends towards red by up to
    // that amount.
    return [=](Vec p)
    {
        Color col = scale(base, 0.9f + 0.2f * fbmFree(p, 5, 3, seed));
        col = mix(col, bruise, 0.45f * smoothstep(0.58f, 0.8f, fbmFree(p, 7, 3, seed + 1)));
        if (blood > 0)
            col = mix(col, rgb(120, 22, 18), blood * smoothstep(0.66f, 0.8f, fbmFree(p, 4, 3, seed + 2)));
        return col;
    };
}

// Torn clothing: a few holes show skin, old blood darkens it.
Albedo tornCloth(Color base, Color skin, std::uint32_t seed)
{
    return [=](Vec p)
    {
        Color col = scale(base, 0.88f + 0.22f * fbmFree(p, 5, 3, seed));
        col = mix(col, rgb(104, 30, 22), 0.6f * smoothstep(0.66f, 0.8f, fbmFree(p, 6, 3, seed + 1)));
        const float hole = fbmFree(p, 4, 3, seed + 2);
        // The narrow 0.72 to 0.75 step makes nearly hard-edged holes, where the skin shows through
        // at 85% brightness.
        return mix(col, scale(skin, 0.85f), smoothstep(0.72f, 0.75f, hole));
    };
}

// Paints count fingers fanned across the hand at `at`, pointing along dirAng. Callers paint the
// palm afterwards so it hides the finger roots.
void fingers(Canvas& c, Vec at, float dirAng, float r, const Material& skin, int count, float len)
{
    const Vec dir{std::cos(dirAng), std::sin(dirAng)};
    const Vec side{-dir.y, dir.x};
    for (int i = 0; i < count; ++i)
    {
        // t spreads the fingers evenly from -0.5 to 0.5 across the hand, -0.5, -1/6, 1/6 and 0.5
        // for four. A single finger sits at 0, which also avoids dividing by zero.
        const float t = count == 1 ? 0 : (i / float(count - 1) - 0.5f);
        const Vec base = at + side * (t * r * 1.4f) + dir * (r * 0.3f);
        // Length scales by 1 - 0.5|t|, full at the centre and 75% at the edges, and outer fingers
        // splay a little sideways.
        const Vec tip = base + dir * (len * (1 - 0.5f * std::fabs(t))) + side * (t * 1.2f);
        // Fingers keep the hand's albedo and highlight but get a 1-px dome, since they are only a
        // few pixels wide.
        paint(c, capsule(base, tip, r * 0.34f, r * 0.24f), {skin.albedo, 1.0f, skin.gloss, skin.shine});
    }
}

// 56-px player seen from above, facing up. Parts are painted from the lowest layer to the top, and
// each part casts its shadow just before it is painted, so the shadow lands only on what lies
// beneath.
Canvas playerSprite()
{
    Canvas c(56, 56);
    const Color uniform = rgb(170, 186, 206), vest = rgb(208, 196, 152), helmet = rgb(186, 190, 162);
    const Color glove = rgb(120, 118, 100), gunMetal = rgb(64, 66, 72);
    // Shared uniform material for the shoulders and both arms.
    const Material uni{cloth(uniform, 11), 6, 0.06f, 10};

    // Shoulders, vest and a small pack on the back (the lower part of the picture).
    paint(c, ellipse({28, 31}, {17.5f, 8.5f}), uni);
    // The vest's shadow falls on the shoulders, then the vest covers all but its offset fringe.
    const Sdf vestShape = box({28, 31.5f}, {10.5f, 8.5f}, 4.5f);
    castShadow(c, vestShape, {0.8f, 1}, 1.2f, 0.25f);
    paint(c, vestShape, {cloth(vest, 12, 0.1f), 4, 0.05f, 10});
    // Two chest pouches, mirrored about x = 28.
    for (float px : {21.5f, 34.5f})
    {
        const Sdf pouch = box({px, 25.5f}, {2.8f, 2.3f}, 1);
        castShadow(c, pouch, {0.8f, 1.0f}, 1.0f, 0.35f);
        paint(c, pouch, flat(scale(vest, 0.84f), 1.5f, 0.05f));
    }
    const Sdf pack = box({28, 38.5f}, {7.5f, 4.5f}, 2.5f);
    castShadow(c, pack, {1, 1.3f}, 1.5f, 0.4f);
    paint(c, pack, {cloth(rgb(176, 164, 120), 13), 3, 0.05f, 10});
    paint(c, box({28, 36.5f}, {6, 0.8f}, 0.6f), flat(rgb(128, 116, 84), 1));

    // Carbine pointing straight up, held at the right shoulder.
    const Sdf gun = unite(unite(box({31, 14.5f}, {2.4f, 7.5f}, 1), capsule({31, 7}, {31, 0.9f}, 1.2f)),
                          box({31, 23}, {1.9f, 4}, 0.8f));
    // Body, barrel and magazine box are united, so the carbine casts one shadow and is lit as one
    // piece.
    castShadow(c, gun, {1.5f, 1.8f}, 1.2f, 0.45f);
    paint(c, gun, flat(gunMetal, 1.5f, 0.35f, 20));
    // A light strip along the carbine, then a dark block near its muzzle end.
    paint(c, box({31, 13.5f}, {0.6f, 4.5f}, 0.3f), flat(rgb(100, 102, 108), 0));
    paint(c, box({31, 8.5f}, {1.5f, 1.2f}, 0.5f), flat(rgb(40, 40, 44), 1));

    // Arms: right hand on the grip, left hand forward on the handguard.
    const Vec rShoulder{41.5f, 29.5f}, rElbow{40, 21}, rHand{32.5f, 18.5f};
    const Vec lShoulder{14.5f, 29.5f}, lElbow{17, 18.5f}, lHand{29.5f, 11};
    // Each arm is two tapered capsules, shoulder to elbow and elbow to hand, with a gloved hand
    // painted on top.
    for (auto [s, e, h] : {std::tuple<Vec, Vec, Vec>{rShoulder, rElbow, rHand}, {lShoulder, lElbow, lHand}})
    {
        const Sdf arm = unite(capsule(s, e, 4.2f, 3.7f), capsule(e, h, 3.7f, 3.0f));
        castShadow(c, arm, {1.2f, 1.5f}, 1.5f, 0.35f);
        paint(c, arm, uni);
        castShadow(c, circle(h, 3.1f), {1, 1.2f}, 1.2f, 0.35f);
        paint(c, circle(h, 3.1f), flat(glove, 2.5f, 0.06f));
    }
    // Shoulder caps over the arm roots, painted after the arms so they hide the joints.
    for (float sx : {13.5f, 42.5f})
        paint(c, circle({sx, 30}, 4.6f), {cloth(scale(uniform, 0.96f), 14), 4, 0.08f, 10});

    // Head under a helmet with cover netting and a strap across the crown.
    const Vec headC{28, 28.5f};
    const Sdf head = circle(headC, 7.8f);
    // The head is painted last, with the largest shadow, so it sits above the shoulders and the
    // gun butt.
    castShadow(c, head, {1.6f, 2}, 2.2f, 0.45f);
    paint(c, head,
          {[&](Vec p)
           {
               Color h = scale(helmet, 0.92f + 0.16f * fbmFree(p, 3, 3, 15));
               // Product of two sines along the two diagonals. It nears 0 close to either family
               // of lines, which are about 2.6 px apart (pi / 1.2).
               const float net =
                   std::fabs(std::sin((p.x + p.y) * 1.2f)) * std::fabs(std::sin((p.x - p.y) * 1.2f));
               // The comparison yields 0 or 1, so the helmet is scaled by either 1 or 0.88.
               return scale(h, 1 - 0.12f * (net < 0.06f));
           },
           7.5f, 0.3f, 14});
    // Rim: a 1.4-px ring between radii 7.2 and 8.6, clipped to a box above the head centre, so
    // only the top arc shows.
    paint(c, intersect(shell(circle(headC, 8.6f), 1.4f), box(headC + Vec{0, -7}, {5.5f, 3})),
          flat(scale(helmet, 0.6f), 1));
    // Strap: a thin flat band across the head, 2.5 px below its centre.
    paint(c, box(headC + Vec{0, 2.5f}, {7.2f, 0.7f}, 0.4f), flat(scale(helmet, 0.72f), 0));

    // Outline comes last, so it follows the finished silhouette.
    outline(c, rgb(18, 18, 22, 0.9f));
    return c;
}

// Parameters for zombieSprite. All positions and sizes are in pixels on a size by size canvas.
struct ZombieLook
{
    int size = 56;
    Color skin, bruise, shirt, hair;
    // Half width and half depth of the shoulders, then the radii of head, arms and hands.
    float shoulderW = 17, shoulderD = 8.5f, headR = 8, armR = 4, handR = 3.6f;
    // Absolute canvas coordinates, so they must lie inside size.
    Vec lHand, rHand; // where the reaching hands end up
    // Base seed. zombieSprite adds offsets from 10 to 53 for its parts, and the three kinds use
    // seeds 1000 apart.
    std::uint32_t seed = 0;
    // Bald zombies skip the hair and get a stitched scar.
    bool bald = false;
};

// Builds a zombie from the look: roughened torso, two forward-reaching arms with torn sleeves and
// clawed hands, ears, a head with hair or stitches, a wound, and finally the outline. Later parts
// cover earlier ones.
Canvas zombieSprite(const ZombieLook& z)
{
    Canvas c(z.size, z.size);
    // Canvas centre.
    const float cx = z.size / 2.0f, cy = z.size / 2.0f;
    // Body skin carries blood at 30%; the hands and head use skins without blood.
    const Material skin{zombieSkin(z.skin, z.bruise, z.seed, 0.3f), 4, 0.1f, 10};
    const Material shirt{tornCloth(z.shirt, z.skin, z.seed + 10), 6, 0.04f, 10};

    // Shoulder ellipse united with a rounded chest box below it; roughen makes the edges wobble by
    // up to 0.7 px.
    const Sdf torso =
        roughen(unite(ellipse({cx, cy + 4}, {z.shoulderW, z.shoulderD}),
                      box({cx, cy + 5}, {z.shoulderW * 0.62f, z.shoulderD * 1.05f}, z.shoulderD * 0.6f)),
                0.7f, 3, z.seed + 20);
    paint(c, torso, shirt);

    // Both arms stretched out in front, sleeves torn off at the elbow.
    const Vec lShoulder{cx - z.shoulderW + z.armR * 1.1f, cy + 3},
        rShoulder{cx + z.shoulderW - z.armR * 1.1f, cy + 3};
    // Each arm is a single tapered capsule from shoulder to hand. The sleeve covers its first 32%,
    // up to the elbow.
    for (auto [sh, hd] : {std::pair<Vec, Vec>{lShoulder, z.lHand}, {rShoulder, z.rHand}})
    {
        const Vec elbow = lerp(sh, hd, 0.32f);
        const Sdf arm = capsule(sh, hd, z.armR, z.armR * 0.78f);
        castShadow(c, arm, {1.2f, 1.6f}, 1.8f, 0.4f);
        paint(c, arm, skin);
        const Sdf sleeve = roughen(capsule(sh, elbow, z.armR + 0.7f, z.armR + 0.4f), 0.6f, 2, z.seed + 30);
        paint(c, sleeve, shirt);
        // Arm direction, so the fingers point away from the shoulder.
        const Vec d = hd - sh;
        const float ang = std::atan2(d.y, d.x);
        // Each hand gets a slightly darker, bloodless skin with a 3-px dome.
        const Material handSkin{zombieSkin(scale(z.skin, 0.96f), z.bruise, z.seed + 40), 3, 0.1f, 10};
        castShadow(c, circle(hd, z.handR), {1, 1.2f}, 1.2f, 0.3f);
        // Fingers about as long as the hand radius. The palm is painted right after, over their
        // roots.
        fingers(c, hd, ang, z.handR, handSkin, 4, z.handR * 1.05f);
        paint(c, circle(hd, z.handR), handSkin);
    }

    const Vec headC{cx, cy + 0.5f};
    const Sdf head = circle(headC, z.headR);
    castShadow(c, head, {1.6f, 2.1f}, 2.2f, 0.5f);
    // Ears are small ellipses at the head's sides, painted before the head so it covers their
    // inner half.
    for (float s : {-1.0f, 1.0f})
        paint(c, ellipse(headC + Vec{s * z.headR * 0.98f, 1}, {1.7f, 2.6f}), skin);
    paint(c, head,
          {[=](Vec p)
           {
               Color col = zombieSkin(z.skin, z.bruise, z.seed + 50)(p);
               // edge grows with y, so hair covers the lower part of the head, the back, since the
               // zombie faces up. It is shifted by noise of up to 0.3 head radii and a 0.15 bias;
               // smoothstep(-0.1, 0.15) softens the hairline.
               if (!z.bald)
               {
                   // Matted hair over the back of the skull, thinning out towards the forehead.
                   const float edge =
                       (p.y - headC.y) / z.headR + 0.15f + 0.6f * (fbmFree(p, 2.5f, 2, z.seed + 51) - 0.5f);
                   // Bald patches where noise passes about 0.7 clear the hair there.
                   const float bald = smoothstep(0.68f, 0.74f, fbmFree(p, 3, 3, z.seed + 52));
                   // Noise stretched about four times along y gives strands, varying the hair
                   // brightness between 0.8 and 1.15.
                   const float strands =
                       0.8f + 0.35f * valueNoise(p.x * 1.3f, p.y * 0.35f, 0, 0, z.seed + 53);
                   col = mix(col, scale(z.hair, strands), smoothstep(-0.1f, 0.15f, edge) * (1 - bald));
               }
               return col;
           },
           z.headR, 0.2f, 12});
    // An open wound on the scalp, and stitches on the bald ones.
    const Vec wound = headC + Vec{z.headR * 0.38f, -z.headR * 0.15f};
    // Wound right of and slightly above the head centre: a glossy red patch with a darker core.
    paint(c, ellipse(wound, {2.0f, 1.3f}, 0.6f), flat(rgb(136, 24, 20), 1, 0.35f, 20));
    paint(c, ellipse(wound, {1.0f, 0.5f}, 0.6f), flat(rgb(64, 10, 8), 0));
    // Stitched scar from the left front to the right back of the skull, with three short crossing
    // stitches at 20%, 45% and 70% along it.
    if (z.bald)
    {
        const Vec a = headC + Vec{-z.headR * 0.6f, -z.headR * 0.1f},
                  b = headC + Vec{z.headR * 0.1f, z.headR * 0.55f};
        paint(c, capsule(a, b, 0.5f), flat(rgb(70, 30, 40), 0));
        for (float t : {0.2f, 0.45f, 0.7f})
        {
            const Vec m = lerp(a, b, t);
            paint(c, capsule(m + Vec{-1.4f, 1.2f}, m + Vec{1.4f, -1.2f}, 0.4f), flat(rgb(50, 30, 30), 0));
        }
    }

    outline(c, rgb(16, 18, 14, 0.9f));
    return c;
}

Canvas walkerSprite()
{
    ZombieLook z;
    z.size = 56;
    z.skin = rgb(156, 192, 116); // sickly green
    z.bruise = rgb(110, 124, 70);
    z.shirt = rgb(176, 166, 138);
    z.hair = rgb(62, 70, 40);
    z.shoulderW = 17;
    z.shoulderD = 8.5f;
    z.headR = 7.8f;
    z.armR = 3.9f;
    z.handR = 3.6f;
    // Both hands sit above the head, so the arms reach up the picture.
    z.lHand = {17.5f, 10};
    z.rHand = {39, 8.5f};
    z.seed = 1000;
    return zombieSprite(z);
}

// Lean and pale, one arm flung further forward than the other.
Canvas runnerSprite()
{
    ZombieLook z;
    z.size = 56;
    z.skin = rgb(192, 206, 218);
    z.bruise = rgb(126, 136, 170);
    z.shirt = rgb(124, 146, 182);
    z.hair = rgb(60, 62, 72);
    z.shoulderW = 14;
    z.shoulderD = 7;
    z.headR = 7.2f;
    z.armR = 3.1f;
    z.handR = 3.1f;
    z.lHand = {15, 11};
    // Narrower shoulders and thinner arms than the walker. The right hand at y = 6 reaches
    // furthest.
    z.rHand = {36, 6};
    z.seed = 2000;
    return zombieSprite(z);
}

// Hulking: wide shoulders, thick arms, big fists, a small stitched bald head.
Canvas bruteSprite()
{
    ZombieLook z;
    // The brute alone uses a 64-px canvas; its shoulder and hand coordinates assume that size.
    z.size = 64;
    z.skin = rgb(156, 128, 150);
    z.bruise = rgb(104, 72, 100);
    z.shirt = rgb(152, 110, 72);
    z.hair = rgb(60, 40, 40);
    z.shoulderW = 25;
    z.shoulderD = 12;
    z.headR = 8.4f;
    z.armR = 6.4f;
    z.handR = 6.0f;
    z.lHand = {13, 13};
    z.rHand = {51, 11.5f};
    z.seed = 3000;
    z.bald = true;
    return zombieSprite(z);
}

// ---------------------------------------------------------------------------------------------------------
// Door: a symmetric reinforced barricade that survives being squashed to 100x25 or 25x100.

Canvas doorSprite()
{
    const int S = 100;
    Canvas c(S, S);
    const Color steel = rgb(96, 100, 106);
    // Boards alone would smear when squashed; the steel frame and X brace keep it reading as a door.
    const Sdf panel = box({50, 50}, {49.5f, 49.5f}, 2);
    // Dark backing. The 0.8-px gaps between planks let it show through, and the frame covers its
    // border.
    paint(c, panel, flat(rgb(40, 28, 18), 0));
    for (int i = 0; i < 6; ++i)
    {
        // Six planks, 13.2 px wide at a 14-px step, spanning x = 8 to 91.2.
        const float x0 = 8 + i * 14.0f, x1 = x0 + 13.2f;
        const std::uint32_t seed = 900U + static_cast<std::uint32_t>(i);
        const Sdf plank = rectXY(x0, 4, x1, 96, 1);
        paint(c, plank,
              {[=](Vec p)
               {
                   // Grain stretched along y, 0.04 against 0.35, the direction the planks run.
                   const float g = valueNoise(p.x * 0.35f, p.y * 0.04f, 0, 0, seed);
                   const float rings = 0.5f + 0.5f * std::sin((g * 6 + p.x * 0.3f) * kPi);
                   // Base tone chosen per plank from its index.
                   const Color base = mix(rgb(150, 104, 60), rgb(112, 74, 42), hash2(i, 0, 901));
                   return scale(base, 0.8f + 0.25f * rings + 0.1f * fbmFree(p, 8, 2, seed + 5));
               },
               3, 0.06f, 10});
    }
    // Steel X brace, drawn as two straps with a shared centre boss.
    const Sdf strapA = capsule({14, 14}, {86, 86}, 5.2f), strapB = capsule({86, 14}, {14, 86}, 5.2f);
    // The straps are united, so they cast one shadow and are lit as one piece where they cross.
    const Sdf straps = unite(strapA, strapB);
    castShadow(c, straps, {1.5f, 2}, 2, 0.5f);
    paint(c, straps, flat(steel, 3, 0.35f, 18));
    // Frame.
    const Sdf frame = subtract(box({50, 50}, {50, 50}, 3), box({50, 50}, {40, 40}, 1.5f));
    // Outer 100-px box minus an 80-px box leaves a 10-px frame.
    castShadow(c, frame, {1.5f, 2}, 2, 0.5f);
    paint(c, frame, {[&](Vec p) { return scale(steel, 0.9f + 0.2f * fbmFree(p, 6, 3, 950)); }, 4, 0.4f, 18});
    // Centre boss where the straps cross.
    const Sdf boss = circle({50, 50}, 9);
    castShadow(c, boss, {1.5f, 2}, 2, 0.5f);
    // Boss and a smaller inner cap, painted after the straps so they cover the crossing.
    paint(c, boss, flat(scale(steel, 0.9f), 6, 0.5f, 20));
    paint(c, circle({50, 50}, 4), flat(scale(steel, 0.7f), 3, 0.4f, 20));
    // Rivets on the frame and along the straps.
    std::vector<Vec> rivets;
    // Five frame rivets each along the top and bottom. The sides skip 5 and 95 because the corners
    // already have one, giving 16 frame rivets. Eight more on the straps make 24.
    for (float t : {5.0f, 27.5f, 50.0f, 72.5f, 95.0f})
    {
        rivets.push_back({t, 5});
        rivets.push_back({t, 95});
        if (t > 6 && t < 94)
        {
            rivets.push_back({5, t});
            rivets.push_back({95, t});
        }
    }
    for (float t : {0.18f, 0.32f, 0.68f, 0.82f})
    {
        rivets.push_back(lerp({14, 14}, {86, 86}, t));
        rivets.push_back(lerp({86, 14}, {14, 86}, t));
    }
    for (const Vec& r : rivets)
    {
        // Shadow slightly smaller than the rivet, shifted down and right.
        castShadow(c, circle(r, 1.8f), {0.8f, 1}, 0.8f, 0.5f);
        paint(c, circle(r, 1.9f), flat(rgb(150, 152, 156), 1.9f, 0.6f, 16));
    }
    // Rust streaks.
    forEachPixel(c,
                 [&](int x, int y, Color col)
                 {
                     // Transparent pixels are skipped, so rust never adds pixels outside the door;
                     // alpha is kept.
                     if (col.a <= 0)
                         return col;
                     // Scaling y by 0.3 stretches the noise about 3.3 times downwards, giving
                     // vertical streaks.
                     const float r = fbmFree({x + 0.5f, y * 0.3f}, 5, 3, 960);
                     return mix(col, withAlpha(rgb(120, 60, 30), col.a), 0.35f * smoothstep(0.6f, 0.8f, r));
                 });
    return c;
}

// ---------------------------------------------------------------------------------------------------------
// Weapons: side view pointing right, dark steel and polymer with wooden furniture where it fits.

Material gunSteel(Color base = rgb(70, 73, 80))
{
    // Steel: about 6% noise variation either way with a strong, fairly tight highlight.
    return {[=](Vec p) { return scale(base, 0.92f + 0.12f * fbmFree(p, 4, 2, 1100)); }, 2.2f, 0.45f, 16};
}
Material polymer(Color base = rgb(44, 44, 46))
{
    // Polymer: flat colour with a weak, broad highlight.
    return {[=](Vec) { return base; }, 2.5f, 0.12f, 8};
}
Material woodFurniture(Color base, std::uint32_t seed)
{
    return {[=](Vec p)
            {
                // Grain stretched along x, 0.05 against 0.45, along the weapon's length, with
                // rings varying along y.
                const float g = valueNoise(p.x * 0.05f, p.y * 0.45f, 0, 0, seed);
                const float rings = 0.5f + 0.5f * std::sin((g * 5 + p.y * 0.18f) * kPi * 2);
                return scale(base, 0.82f + 0.26f * rings + 0.08f * hash2(int(p.x), int(p.y), seed + 1));
            },
            3, 0.18f, 12};
}

// Row of darker slots (cooling holes, serrations, ribs).
void slots(Canvas& c, float x0, float x1, float step, Color col, const std::function<Sdf(float)>& make)
{
    // Starts at x0 and steps until past x1, so x1 is included when a step lands on it. For
    // example, 24 to 36 by 3 gives five slots. make builds the slot shape for each x.
    for (float x = x0; x <= x1; x += step)
        paint(c, make(x), flat(col, 0.8f, 0.05f));
}

Canvas pistolSprite()
{
    // Painted back to front: grip, grip panel, trigger guard, trigger, frame, slide, barrel, then
    // details.
    Canvas c(100, 50);
    // Grip raked back, then frame, slide and barrel.
    const Sdf grip = polygon({{26, 22}, {47, 22}, {42, 47}, {20, 47}, {19, 44}});
    paint(c, grip, polymer(rgb(38, 38, 40)));
    paint(c, polygon({{24, 22}, {45, 22}, {40.5f, 45}, {21.5f, 45}}),
          {[](Vec p)
           {
               // Diagonal checkering in 2-px cells. The +100 keeps x - y positive on this canvas,
               // so integer truncation behaves the same everywhere.
               const bool check = (int(p.x + p.y) / 2 + int(p.x - p.y + 100) / 2) % 2;
               return check ? rgb(34, 30, 28) : rgb(52, 46, 40);
           },
           1.5f, 0.05f, 8});
    // Trigger guard: a rounded box with a smaller one cut from its top.
    const Sdf guard = subtract(rectXY(44, 18, 64, 33, 7), rectXY(47, 18, 61, 30, 5));
    paint(c, guard, gunSteel(rgb(58, 60, 66)));
    paint(c, capsule({54, 22}, {52, 28}, 1.3f), gunSteel(rgb(88, 90, 96)));
    paint(c, rectXY(22, 17, 90, 25, 2), gunSteel(rgb(58, 60, 66)));
    // Slide, with a raised block at its rear.
    const Sdf slide = unite(rectXY(16, 6, 92, 19, 2), rectXY(16, 5, 22, 10, 1));
    // The slide's shadow drops straight down onto the frame and grip.
    castShadow(c, slide, {0, 1.5f}, 1.5f, 0.5f);
    paint(c, slide, gunSteel());
    paint(c, rectXY(90, 9.5f, 96, 15.5f, 1.5f), gunSteel(rgb(50, 52, 58)));
    paint(c, circle({95.5f, 12.5f}, 1.6f), flat(rgb(14, 14, 16), 0));
    slots(c, 24, 36, 3, rgb(36, 38, 42), [](float x) { return rectXY(x, 7.5f, x + 1.2f, 17.5f, 0.4f); });
    paint(c, rectXY(52, 7.5f, 66, 10.5f, 1), flat(rgb(30, 30, 34), 0.8f)); // ejection port
    paint(c, rectXY(86, 3.5f, 89, 6.5f, 0.6f), gunSteel());                // front sight
    paint(c, rectXY(18, 3, 23, 6.5f, 0.6f), gunSteel());                   // rear sight
    paint(c, circle({14.5f, 10}, 2.6f), gunSteel(rgb(60, 62, 68)));        // hammer
    outline(c, rgb(12, 12, 14, 0.95f));
    return c;
}

Canvas smgSprite()
{
    Canvas c(120, 44);
    // Folding wire stock.
    const Sdf stock = unite(shell(rectXY(4, 10, 32, 22, 3), 2.2f), rectXY(2, 8, 6, 26, 1.5f));
    // Stock is a 2.2-px rim of a rounded rectangle plus a butt plate, so its middle stays open.
    paint(c, stock, gunSteel(rgb(54, 56, 60)));
    paint(c, polygon({{36, 22}, {48, 22}, {44, 42}, {31, 42}}), polymer());
    const Sdf mag = polygon({{62, 22}, {71, 22}, {75, 42}, {66, 43}});
    paint(c, mag, gunSteel(rgb(50, 52, 56)));
    // Three ribs on the magazine, at x = 66, 69 and 72.
    slots(c, 64, 70, 3, rgb(34, 36, 40), [](float x) { return rectXY(x + 2, 27, x + 3, 39, 0.4f); });
    paint(c, subtract(rectXY(46, 20, 62, 32, 5), rectXY(49, 20, 59, 29, 3.5f)), gunSteel(rgb(58, 60, 66)));
    paint(c, capsule({53, 22}, {51.5f, 27}, 1.2f), gunSteel(rgb(90, 92, 96)));
    const Sdf receiver = rectXY(28, 9, 88, 23, 2.5f);
    castShadow(c, receiver, {0, 1.5f}, 1.5f, 0.5f);
    paint(c, receiver, gunSteel());
    const Sdf shroud = rectXY(86, 11, 106, 21, 2);
    paint(c, shroud, gunSteel(rgb(62, 64, 70)));
    // Four round cooling holes on the shroud, centred at x = 90, 94, 98 and 102.
    slots(c, 89, 101, 4, rgb(24, 24, 28), [](float x) { return capsule({x + 1, 14}, {x + 1, 18}, 1.1f); });
    paint(c, rectXY(104, 13, 117, 19, 1.5f), gunSteel(rgb(50, 52, 58)));
    paint(c, circle({116.5f, 16}, 1.4f), flat(rgb(14, 14, 16), 0));
    paint(c, rectXY(56, 6, 62, 10, 1), gunSteel());                           // rear sight
    paint(c, polygon({{98, 11}, {101, 6}, {103, 6}, {104, 11}}), gunSteel()); // front sight post
    paint(c, rectXY(66, 12, 78, 15, 1), flat(rgb(26, 26, 30), 0.8f));         // ejection port
    paint(c, capsule({40, 12}, {40, 6}, 1.5f), gunSteel(rgb(90, 92, 96)));    // charging handle
    outline(c, rgb(12, 12, 14, 0.95f));
    return c;
}

Canvas rifleSprite()
{
    Canvas c(130, 40);
    const Color walnut = rgb(120, 72, 38);
    // Wooden stock with a raised cheek piece and a black butt pad.
    const Sdf stock = polygon({{4, 14}, {38, 17}, {46, 17}, {46, 26}, {34, 27}, {6, 35}, {3, 34}});
    paint(c, stock, woodFurniture(walnut, 1200));
    // Butt pad over the end of the stock.
    paint(c, polygon({{2, 13.5f}, {6, 14}, {6, 35}, {2, 34.5f}}), polymer(rgb(30, 28, 28)));
    paint(c, polygon({{40, 24}, {50, 24}, {46, 36}, {37, 35}}), woodFurniture(scale(walnut, 0.9f), 1201));
    paint(c, subtract(rectXY(48, 22, 64, 33, 5), rectXY(51, 22, 61, 30, 3.5f)), gunSteel(rgb(58, 60, 66)));
    paint(c, capsule({55, 24}, {53.5f, 29}, 1.2f), gunSteel(rgb(90, 92, 96)));
    paint(c, polygon({{58, 22}, {68, 22}, {67, 31}, {59, 31}}), gunSteel(rgb(52, 54, 58))); // magazine
    // Forend under the barrel.
    const Sdf forend = polygon({{62, 18}, {100, 19}, {102, 21}, {100, 25}, {64, 26}});
    paint(c, forend, woodFurniture(walnut, 1202));
    const Sdf receiver = rectXY(40, 15, 72, 23, 2);
    paint(c, receiver, gunSteel());
    // Barrel tapers from 2.2 to 1.7 px and ends in a muzzle block.
    const Sdf barrel = unite(capsule({70, 18}, {122, 18.5f}, 2.2f, 1.7f), rectXY(120, 16, 127, 21, 1));
    castShadow(c, barrel, {0, 1}, 1, 0.4f);
    paint(c, barrel, gunSteel(rgb(64, 66, 72)));
    paint(c, circle({126.5f, 18.5f}, 1.1f), flat(rgb(14, 14, 16), 0));
    // Bolt handle.
    paint(c, capsule({50, 17}, {47, 25}, 1.2f), gunSteel(rgb(90, 92, 96)));
    paint(c, circle({47, 25.5f}, 2.2f), gunSteel(rgb(80, 82, 88)));
    // Telescopic sight on two rings.
    for (float x : {48.0f, 66.0f})
        paint(c, rectXY(x, 9, x + 4, 16, 1), gunSteel(rgb(54, 56, 60)));
    // Tube with a wider block at each end; its shadow falls on the rings and receiver below.
    const Sdf scope = unite(unite(capsule({44, 8}, {74, 8}, 3.2f), rectXY(38, 3.5f, 46, 12.5f, 2)),
                            rectXY(72, 2.5f, 84, 13.5f, 2));
    castShadow(c, scope, {0, 1.5f}, 1.5f, 0.5f);
    paint(c, scope, gunSteel(rgb(40, 42, 46)));
    paint(c, rectXY(57, 3, 61, 5, 0.6f), gunSteel(rgb(70, 72, 78)));
    paint(c, rectXY(83, 4, 84.5f, 12, 0.4f), flat(rgb(90, 140, 170), 0.5f, 0.6f, 30)); // lens glint
    outline(c, rgb(12, 12, 14, 0.95f));
    return c;
}

Canvas shotgunSprite()
{
    Canvas c(130, 36);
    const Color oak = rgb(150, 98, 52);
    const Sdf stock = polygon({{3, 13}, {36, 13}, {40, 19}, {40, 23}, {34, 24}, {4, 31}, {2, 30}});
    paint(c, stock, woodFurniture(oak, 1300));
    paint(c, polygon({{1.5f, 12.5f}, {6, 13}, {6, 31}, {1.5f, 30.5f}}), polymer(rgb(30, 28, 28)));
    paint(c, subtract(rectXY(40, 17, 56, 29, 5), rectXY(43, 17, 53, 26, 3.5f)), gunSteel(rgb(58, 60, 66)));
    paint(c, capsule({48, 19}, {46.5f, 24}, 1.2f), gunSteel(rgb(90, 92, 96)));
    const Sdf receiver = rectXY(34, 10, 64, 21, 2.5f);
    castShadow(c, receiver, {0, 1.5f}, 1.5f, 0.4f);
    paint(c, receiver, gunSteel(rgb(60, 62, 68)));
    paint(c, rectXY(44, 12.5f, 56, 15.5f, 1), flat(rgb(26, 26, 30), 0.8f));
    // Magazine tube and barrel side by side, the barrel on top.
    paint(c, capsule({62, 19.5f}, {118, 19.5f}, 2.6f), gunSteel(rgb(54, 56, 62)));
    paint(c, rectXY(114, 16, 119, 23, 1), gunSteel(rgb(64, 66, 72)));
    // The barrel is painted after the tube, so it overlaps the tube's top edge.
    const Sdf barrel = rectXY(62, 10.5f, 127, 16, 1.8f);
    paint(c, barrel, gunSteel(rgb(72, 75, 82)));
    paint(c, rectXY(124.5f, 11.5f, 126.5f, 15, 0.6f), flat(rgb(14, 14, 16), 0));
    paint(c, circle({124, 9.5f}, 1.3f), flat(rgb(210, 200, 170), 1, 0.5f, 20)); // bead sight
    // Pump grip with ribs.
    const Sdf pump = rectXY(74, 15.5f, 102, 25, 3);
    castShadow(c, pump, {0, 1.5f}, 1.5f, 0.45f);
    paint(c, pump, woodFurniture(scale(oak, 0.9f), 1301));
    // Eight ribs, x = 77 to 98 at a 3-px step.
    slots(c, 77, 99, 3, rgb(70, 44, 24), [](float x) { return rectXY(x, 16.5f, x + 1, 24, 0.4f); });
    outline(c, rgb(12, 12, 14, 0.95f));
    return c;
}

Canvas lmgSprite()
{
    Canvas c(130, 50);
    // Skeleton stock.
    const Sdf stock =
        unite(shell(polygon({{4, 12}, {28, 14}, {28, 26}, {4, 32}}), 3), rectXY(2, 10, 7, 34, 1.5f));
    // Skeleton stock: a 3-px rim of a polygon plus a butt plate.
    paint(c, stock, polymer(rgb(48, 48, 50)));
    paint(c, polygon({{31, 25}, {42, 25}, {38, 44}, {26, 44}}), polymer());
    paint(c, subtract(rectXY(40, 22, 56, 34, 5), rectXY(43, 22, 53, 31, 3.5f)), gunSteel(rgb(58, 60, 66)));
    paint(c, capsule({48, 24}, {46.5f, 29}, 1.2f), gunSteel(rgb(90, 92, 96)));
    // Ammunition box hanging under the receiver.
    const Sdf ammo = rectXY(52, 26, 74, 46, 2);
    paint(c, ammo,
          {[](Vec p) { return scale(rgb(86, 96, 64), 0.9f + 0.15f * fbmFree(p, 5, 2, 1400)); }, 2.5f, 0.12f,
           10});
    paint(c, rectXY(54, 30, 72, 31.5f, 0.5f), flat(rgb(60, 68, 44), 0.5f));
    paint(c, rectXY(60, 38, 66, 42, 1), flat(rgb(180, 170, 120), 1, 0.2f));
    const Sdf receiver = unite(rectXY(26, 12, 76, 27, 2.5f), rectXY(30, 9, 70, 13, 1.5f));
    castShadow(c, receiver, {0, 1.5f}, 1.5f, 0.5f);
    paint(c, receiver, gunSteel());
    // Carry handle.
    paint(c, subtract(rectXY(46, 2, 68, 11, 3), rectXY(49, 5, 65, 11, 1.5f)), polymer(rgb(40, 40, 42)));
    // Perforated cooling jacket.
    const Sdf jacket = rectXY(74, 13, 110, 25, 2.5f);
    paint(c, jacket, gunSteel(rgb(62, 64, 70)));
    // Six holes in the jacket, x = 77 to 104.5 at a 5.5-px step.
    slots(c, 77, 105, 5.5f, rgb(22, 22, 26),
          [](float x) {
              return capsule({x + 1.5f, 17}, {x + 1.5f, 21}, 1.4f);
          });
    paint(c, rectXY(108, 16, 122, 22, 1), gunSteel(rgb(66, 68, 74)));
    const Sdf hider = rectXY(120, 14.5f, 128, 23.5f, 1.5f);
    paint(c, hider, gunSteel(rgb(48, 50, 56)));
    // Two slots in the flash hider, at x = 121.5 and 124.5.
    slots(c, 121.5f, 125.5f, 3, rgb(20, 20, 24),
          [](float x) { return rectXY(x, 15.5f, x + 1, 22.5f, 0.3f); });
    // Bipod legs folded down and forward.
    for (float dx : {0.0f, 3.0f})
        paint(c, capsule({104 + dx, 25}, {114 + dx, 46}, 1.4f), gunSteel(rgb(56, 58, 62)));
    paint(c, rectXY(100, 23, 110, 28, 1.5f), gunSteel(rgb(56, 58, 62)));
    paint(c, rectXY(104, 9.5f, 107, 13, 0.6f), gunSteel()); // front sight
    outline(c, rgb(12, 12, 14, 0.95f));
    return c;
}

// ---------------------------------------------------------------------------------------------------------
// Bullets: glowing tracers pointing up.

Canvas tracer(int w, int h, Color core, Color glow, float coreR, bool round)
{
    // Builds a bullet pixel by pixel: a bright core capsule along the vertical centre inside a
    // glowing halo. A round tracer puts top and bottom at the centre, so the capsule becomes a
    // circle of radius coreR.
    Canvas c(w, h);
    // For the pistol (w 6, h 14, coreR 1.3), top is (3, 2.3) and bottom is (3, 12.5).
    const Vec top{w / 2.0f, round ? h / 2.0f : coreR + 1.0f}, bottom{w / 2.0f, round ? h / 2.0f : h - 1.5f};
    forEachPixel(c,
                 [&](int x, int y, Color)
                 {
                     const Vec p{x + 0.5f, y + 0.5f};
                     // Glow fades along the tail so the head reads as the bullet.
                     const float along =
                         round ? 0 : clamp01((p.y - top.y) / std::max(1.0f, bottom.y - top.y));
                     // along runs from 0 at the head to 1 at the tail, and the core narrows to
                     // 0.45 coreR at the tail.
                     const float d = capsule(top, bottom, coreR, coreR * (round ? 1 : 0.45f))(p);
                     // The halo decays exponentially outside the core, to about 0.37 at 1 px (1.2
                     // px for round shots), and fades by up to 60% towards the tail.
                     const float halo =
                         std::exp(-std::max(0.0f, d) / (round ? 1.2f : 1.0f)) * (1 - 0.6f * along);
                     // Same coverage rule as paint: 1 at 0.5 px inside, 0.5 on the edge.
                     const float inner = clamp01(0.5f - d);
                     Color col = mix(glow, core, inner);
                     // Alpha is the stronger of the core coverage (halved at the tail) and 75% of
                     // the halo.
                     col.a = std::max(inner * (1 - 0.5f * along), 0.75f * halo);
                     // Near-invisible alpha is dropped, so the sprite's border is fully
                     // transparent.
                     if (col.a < 0.02f)
                         col.a = 0;
                     return col;
                 });
    return c;
}

// ---------------------------------------------------------------------------------------------------------

struct Output
{
    // Path relative to the images directory. Its extension chooses the file format.
    const char* path;
    // Builds the picture; it runs once, just before the picture is saved.
    std::function<Canvas()> make;
};

// Creates missing folders, converts the canvas, and throws when the write fails so main can report
// it.
void save(const Canvas& canvas, const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    const sf::Image img = canvas.toImage();
    // saveToFile picks the encoder from the extension and returns false on failure.
    if (!img.saveToFile(file.string()))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv)
{
    // Needs exactly one argument. Wrong usage exits with 2, a failed write with 1, success with 0.
    if (argc != 2)
    {
        std::fprintf(stderr, "Error: usage: %s <data-dir>\n", argc > 0 ? argv[0] : "rotmarch-assetgen");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "images";
    // Shared bullet colours, captured by reference by the tracer lambdas, which all run inside
    // main.
    const Color amber = rgb(255, 190, 90), white = rgb(255, 250, 225);
    // Weapon and bullet file names follow the weapon names in data/xml/weapons.xml.
    const std::vector<Output> outputs = {
        {"player/player.png", playerSprite},
        {"zombies/walker.png", walkerSprite},
        {"zombies/runner.png", runnerSprite},
        {"zombies/brute.png", bruteSprite},
        {"objects/door.png", doorSprite},
        {"textures/granite.png", graniteWall},
        {"textures/bricks.jpg", boardedWindow},
        {"textures/wood.png", woodFloor},
        {"textures/tiles.png", tileFloor},
        {"textures/concrete.png", concreteFloor},
        {"textures/carpet.png", carpetFloor},
        {"textures/grass.png", grassFloor},
        {"weapons/m9.png", pistolSprite},
        {"weapons/smg.png", smgSprite},
        {"weapons/rifle.png", rifleSprite},
        {"weapons/shotgun.png", shotgunSprite},
        {"weapons/lmg.png", lmgSprite},
        {"bullets/m9.png", [&] { return tracer(6, 14, white, amber, 1.3f, false); }},
        {"bullets/smg.png", [&] { return tracer(5, 12, white, rgb(255, 214, 110), 1.1f, false); }},
        {"bullets/rifle.png", [&] { return tracer(6, 18, white, rgb(255, 240, 160), 1.4f, false); }},
        {"bullets/shotgun.png", [&] { return tracer(6, 6, white, rgb(255, 170, 80), 1.4f, true); }},
        {"bullets/lmg.png", [&] { return tracer(8, 18, white, rgb(255, 120, 60), 1.9f, false); }},
    };
    // Pictures are made and saved one at a time, in list order. The first failure stops the run,
    // and files already written stay on disk.
    try
    {
        for (const Output& out : outputs)
            save(out.make(), root / out.path);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "Error: %s\n", e.what());
        return 1;
    }
    // On success, reports how many images were written and where.
    std::printf("Wrote %zu images to %s\n", outputs.size(), root.string().c_str());
    return 0;
}
