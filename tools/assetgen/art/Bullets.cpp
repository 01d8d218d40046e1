#include "art/Bullets.hpp"

#include "kit/Painting.hpp"

namespace assetgen
{

namespace
{

struct TracerLook
{
    int width, height;
    Rgba glow; // the halo; every core is white-hot
    float coreRadius;
    bool round; // a pellet instead of a streak
};

const Rgba WHITE_HOT = rgb(255, 250, 225);
// Weaker halo is cut off so the sprite ends cleanly.
constexpr float HALO_CUTOFF = 0.02f;

// The core runs from just below the top edge to near the bottom; a pellet's collapses to the centre.
struct TracerCore
{
    Vec top, bottom;
    Sdf shape;
};

TracerCore tracerCore(const TracerLook& t)
{
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    const Vec top{w / 2.0f, t.round ? h / 2.0f : t.coreRadius + 1.0f};
    const Vec bottom{w / 2.0f, t.round ? h / 2.0f : h - 1.5f};
    // A streak's tail thins out behind the head.
    const float tailRadius = t.coreRadius * (t.round ? 1 : 0.45f);
    return {top, bottom, capsule(top, bottom, t.coreRadius, tailRadius)};
}

Rgba tracerPixel(const TracerLook& t, const TracerCore& core, Vec p)
{
    // Glow fades along the tail so the head reads as the bullet.
    const float along =
        t.round ? 0 : clamp01((p.y - core.top.y) / std::max(1.0f, core.bottom.y - core.top.y));
    const float d = core.shape(p);
    const float halo = std::exp(-std::max(0.0f, d) / (t.round ? 1.2f : 1.0f)) * (1 - 0.6f * along);
    const float inner = clamp01(0.5f - d);
    Rgba col = mix(t.glow, WHITE_HOT, inner);
    col.a = std::max(inner * (1 - 0.5f * along), 0.75f * halo);
    if (col.a < HALO_CUTOFF)
        col.a = 0;
    return col;
}

Canvas tracer(const TracerLook& t)
{
    Canvas c(t.width, t.height);
    const TracerCore core = tracerCore(t);
    forEachPixel(c, [&](int x, int y, Rgba) { return tracerPixel(t, core, {x + 0.5f, y + 0.5f}); });
    return c;
}

} // namespace

Canvas pistolBullet()
{
    return tracer({6, 14, rgb(255, 190, 90), 1.3f, false});
}

Canvas smgBullet()
{
    return tracer({5, 12, rgb(255, 214, 110), 1.1f, false});
}

Canvas rifleBullet()
{
    return tracer({6, 18, rgb(255, 240, 160), 1.4f, false});
}

Canvas shotgunBullet()
{
    return tracer({6, 6, rgb(255, 170, 80), 1.4f, true});
}

Canvas lmgBullet()
{
    return tracer({8, 18, rgb(255, 120, 60), 1.9f, false});
}

} // namespace assetgen
