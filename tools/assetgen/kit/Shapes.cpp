/*
 * Builds shapes as Sdf closures: primitives capture their parameters, and the combinators capture
 * other Sdfs, so a compound shape is a tree evaluated again for every point queried. unite is the
 * minimum, intersect the maximum and subtract the maximum with b negated; shell and roughen
 * reshape a field's values near its edge.
 */
#include "kit/Shapes.hpp"

#include "kit/Noise.hpp"

namespace assetgen
{

Sdf circle(Vec c, float r)
{
    return [=](Vec p) { return length(p - c) - r; };
}

Sdf capsule(Vec a, Vec b, float ra, float rb)
{
    if (rb < 0)
        rb = ra;
    return [=](Vec p)
    {
        const Vec pa = p - a, ba = b - a;
        // h projects p onto the segment and is clamped to it; the 1e-6 floor avoids dividing by
        // zero when a and b coincide. The radius blends from ra to rb by h.
        const float h = clamp01(dot(pa, ba) / std::max(1e-6f, dot(ba, ba)));
        return length(pa - ba * h) - mixf(ra, rb, h);
    };
}

Sdf box(Vec c, Vec half, float round, float ang)
{
    return [=](Vec p)
    {
        Vec q = rotate(p - c, -ang);
        // The box is shrunk by `round` and the radius added back, so its corners become arcs of
        // that radius.
        q = {std::fabs(q.x) - half.x + round, std::fabs(q.y) - half.y + round};
        const Vec m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // Round 0, a point 2 px right of the box's right side on its centre line: q = (2,
        // -half.y), m = (2, 0), distance 2.
        return length(m) + std::min(std::max(q.x, q.y), 0.0f) - round;
    };
}

Sdf rectXY(float x0, float y0, float x1, float y1, float round)
{
    return box({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, round);
}

Sdf ellipse(Vec c, Vec rad, float ang)
{
    return [=](Vec p)
    {
        const Vec q = rotate(p - c, -ang);
        const float k0 = length({q.x / rad.x, q.y / rad.y});
        const float k1 = length({q.x / (rad.x * rad.x), q.y / (rad.y * rad.y)});
        if (k0 < 1)
            return (k0 - 1) * std::min(rad.x, rad.y);
        return k0 * (k0 - 1) / std::max(k1, 1e-6f);
    };
}

Sdf polygon(std::vector<Vec> v)
{
    return [v](Vec p)
    {
        // Squared distance to the nearest edge so far; one square root at the end.
        float d = dot(p - v[0], p - v[0]);
        float s = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i)
        {
            const Vec e = v[j] - v[i], w = p - v[i];
            const Vec b = w - e * clamp01(dot(w, e) / dot(e, e));
            d = std::min(d, dot(b, b));
            // Winding test decides the sign.
            const bool above = p.y >= v[i].y;
            const bool below = p.y < v[j].y;
            const bool left = e.x * w.y > e.y * w.x;
            // Each edge the horizontal ray through p crosses flips the sign, so points inside come
            // out negative.
            if ((above && below && left) || (!above && !below && !left))
                s = -s;
        }
        return s * std::sqrt(d);
    };
}

Sdf unite(Sdf a, Sdf b)
{
    return [=](Vec p) { return std::min(a(p), b(p)); };
}
Sdf subtract(Sdf a, Sdf b)
{
    return [=](Vec p) { return std::max(a(p), -b(p)); };
}
Sdf intersect(Sdf a, Sdf b)
{
    return [=](Vec p) { return std::max(a(p), b(p)); };
}
Sdf shell(Sdf a, float thickness)
{
    // Negative only where -thickness < a(p) < 0, so the ring lies just inside the shape's edge.
    return [=](Vec p) { return std::fabs(a(p) + thickness / 2) - thickness / 2; };
}
Sdf roughen(Sdf a, float amount, float scale, std::uint32_t seed)
{
    // Centred noise moves the edge by at most `amount` pixels either way.
    return [=](Vec p) { return a(p) + (fbmFree(p, scale, 2, seed) - 0.5f) * 2 * amount; };
}

} // namespace assetgen
