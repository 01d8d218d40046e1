#include "art/Player.hpp"

#include "art/CharacterPaint.hpp"
#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

namespace assetgen
{

Canvas playerSprite()
{
    Canvas c(56, 56);
    const Rgba uniform = rgb(170, 186, 206), vest = rgb(208, 196, 152), helmet = rgb(186, 190, 162);
    const Rgba glove = rgb(120, 118, 100), gunMetal = rgb(64, 66, 72);
    const Material uni{cloth(uniform, 11), 6, 0.06f, 10};

    // Shoulders, vest and a small pack on the back (the lower part of the picture).
    paint(c, ellipse({28, 31}, {17.5f, 8.5f}), uni);
    const Sdf vestShape = box({28, 31.5f}, {10.5f, 8.5f}, 4.5f);
    castShadow(c, vestShape, {0.8f, 1}, 1.2f, 0.25f);
    paint(c, vestShape, {cloth(vest, 12, 0.1f), 4, 0.05f, 10});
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
    castShadow(c, gun, {1.5f, 1.8f}, 1.2f, 0.45f);
    paint(c, gun, flat(gunMetal, 1.5f, 0.35f, 20));
    paint(c, box({31, 13.5f}, {0.6f, 4.5f}, 0.3f), flat(rgb(100, 102, 108), 0));
    paint(c, box({31, 8.5f}, {1.5f, 1.2f}, 0.5f), flat(rgb(40, 40, 44), 1));

    // Arms: right hand on the grip, left hand forward on the handguard.
    const Vec rShoulder{41.5f, 29.5f}, rElbow{40, 21}, rHand{32.5f, 18.5f};
    const Vec lShoulder{14.5f, 29.5f}, lElbow{17, 18.5f}, lHand{29.5f, 11};
    for (auto [s, e, h] : {std::tuple<Vec, Vec, Vec>{rShoulder, rElbow, rHand}, {lShoulder, lElbow, lHand}})
    {
        const Sdf arm = unite(capsule(s, e, 4.2f, 3.7f), capsule(e, h, 3.7f, 3.0f));
        castShadow(c, arm, {1.2f, 1.5f}, 1.5f, 0.35f);
        paint(c, arm, uni);
        castShadow(c, circle(h, 3.1f), {1, 1.2f}, 1.2f, 0.35f);
        paint(c, circle(h, 3.1f), flat(glove, 2.5f, 0.06f));
    }
    for (float sx : {13.5f, 42.5f})
        paint(c, circle({sx, 30}, 4.6f), {cloth(scale(uniform, 0.96f), 14), 4, 0.08f, 10});

    // Head under a helmet with cover netting and a strap across the crown.
    const Vec headC{28, 28.5f};
    const Sdf head = circle(headC, 7.8f);
    castShadow(c, head, {1.6f, 2}, 2.2f, 0.45f);
    paint(c, head,
          {[&](Vec p)
           {
               Rgba h = scale(helmet, 0.92f + 0.16f * fbmFree(p, 3, 3, 15));
               const float net =
                   std::fabs(std::sin((p.x + p.y) * 1.2f)) * std::fabs(std::sin((p.x - p.y) * 1.2f));
               return scale(h, 1 - 0.12f * (net < 0.06f));
           },
           7.5f, 0.3f, 14});
    paint(c, intersect(shell(circle(headC, 8.6f), 1.4f), box(headC + Vec{0, -7}, {5.5f, 3})),
          flat(scale(helmet, 0.6f), 1));
    paint(c, box(headC + Vec{0, 2.5f}, {7.2f, 0.7f}, 0.4f), flat(scale(helmet, 0.72f), 0));

    outline(c, rgb(18, 18, 22, 0.9f));
    return c;
}

} // namespace assetgen
