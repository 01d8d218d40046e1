/*
 * Paints the top-down player sprite on a 56-pixel canvas. Four painters run back to front: torso,
 * carbine, arms, then helmet. Each later part covers the earlier ones, and an outline is drawn
 * last around the whole result. Most parts call castShadow just before their own paint, so each
 * shadow falls on what is already drawn and is then hidden under the part itself. Coordinates are
 * pixels with y growing downward, so "up the picture" is toward smaller y.
 */
#include "art/Player.hpp"

#include "art/CharacterPaint.hpp"
#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

#include <tuple>

namespace assetgen
{

namespace
{

constexpr int PLAYER_SIZE = 56;
const Rgba UNIFORM = rgb(170, 186, 206), VEST = rgb(208, 196, 152), HELMET = rgb(186, 190, 162);
const Rgba GLOVE = rgb(120, 118, 100), GUN_METAL = rgb(64, 66, 72), PACK = rgb(176, 164, 120);
const Rgba PACK_FLAP = rgb(128, 116, 84), GUN_RAIL = rgb(100, 102, 108), GUN_SIGHT = rgb(40, 40, 44);
const Rgba PLAYER_OUTLINE = rgb(18, 18, 22, 0.9f);
const Vec HEAD_CENTRE{28, 28.5f};

Material uniformCloth()
{
    // Shared by the shoulders and both arms so their cloth matches.
    return {cloth(UNIFORM, 11), 6, 0.06f, 10};
}

// Shoulders, vest and a small pack on the back (the lower part of the picture).
void paintTorso(Canvas& c)
{
    // The broad shoulder ellipse goes down first, and the vest, pouches and pack are laid over it.
    paint(c, ellipse({28, 31}, {17.5f, 8.5f}), uniformCloth());
    const Sdf vestShape = box({28, 31.5f}, {10.5f, 8.5f}, 4.5f);
    castShadow(c, vestShape, {0.8f, 1}, 1.2f, 0.25f);
    paint(c, vestShape, {cloth(VEST, 12, 0.1f), 4, 0.05f, 10});
    // The two pouches sit 6.5 pixels on either side of the centre line x = 28.
    for (float px : {21.5f, 34.5f})
    {
        const Sdf pouch = box({px, 25.5f}, {2.8f, 2.3f}, 1);
        castShadow(c, pouch, {0.8f, 1.0f}, 1.0f, 0.35f);
        paint(c, pouch, flat(scale(VEST, 0.84f), 1.5f, 0.05f));
    }
    const Sdf pack = box({28, 38.5f}, {7.5f, 4.5f}, 2.5f);
    castShadow(c, pack, {1, 1.3f}, 1.5f, 0.4f);
    paint(c, pack, {cloth(PACK, 13), 3, 0.05f, 10});
    paint(c, box({28, 36.5f}, {6, 0.8f}, 0.6f), flat(PACK_FLAP, 1));
}

// Carbine pointing straight up, held at the right shoulder.
void paintCarbine(Canvas& c)
{
    // Three pieces are united into one shape so it casts a single shadow. The barrel capsule
    // reaches y = 0.9, near the top edge. The gun is painted before the arms so the hands cover
    // it.
    const Sdf gun = unite(unite(box({31, 14.5f}, {2.4f, 7.5f}, 1), capsule({31, 7}, {31, 0.9f}, 1.2f)),
                          box({31, 23}, {1.9f, 4}, 0.8f));
    castShadow(c, gun, {1.5f, 1.8f}, 1.2f, 0.45f);
    paint(c, gun, flat(GUN_METAL, 1.5f, 0.35f, 20));
    paint(c, box({31, 13.5f}, {0.6f, 4.5f}, 0.3f), flat(GUN_RAIL, 0));
    paint(c, box({31, 8.5f}, {1.5f, 1.2f}, 0.5f), flat(GUN_SIGHT, 1));
}

// Right hand on the grip, left hand forward on the handguard; round shoulder pads over both.
void paintArms(Canvas& c)
{
    const Vec rShoulder{41.5f, 29.5f}, rElbow{40, 21}, rHand{32.5f, 18.5f};
    const Vec lShoulder{14.5f, 29.5f}, lElbow{17, 18.5f}, lHand{29.5f, 11};
    // Each tuple is shoulder, elbow, hand. Both arm segments taper (4.2 to 3.7, then 3.7 to 3.0).
    // The right hand lands at x 32.5, just beside the carbine at x 31. The left hand lands at
    // (29.5, 11), on the forward part of the gun.
    for (auto [s, e, h] : {std::tuple<Vec, Vec, Vec>{rShoulder, rElbow, rHand}, {lShoulder, lElbow, lHand}})
    {
        const Sdf arm = unite(capsule(s, e, 4.2f, 3.7f), capsule(e, h, 3.7f, 3.0f));
        castShadow(c, arm, {1.2f, 1.5f}, 1.5f, 0.35f);
        paint(c, arm, uniformCloth());
        castShadow(c, circle(h, 3.1f), {1, 1.2f}, 1.2f, 0.35f);
        paint(c, circle(h, 3.1f), flat(GLOVE, 2.5f, 0.06f));
    }
    // Drawn after both arms so the pads cover the arm roots; each one sits 1 pixel outside its
    // shoulder point.
    for (float sx : {13.5f, 42.5f})
        paint(c, circle({sx, 30}, 4.6f), {cloth(scale(UNIFORM, 0.96f), 14), 4, 0.08f, 10});
}

// Helmet cover with a diagonal netting.
Rgba helmetCover(Vec p)
{
    const Rgba h = scale(HELMET, 0.92f + 0.16f * fbmFree(p, 3, 3, 15));
    // The product of two |sin| terms along the diagonals is near zero close to either set of
    // lines, which repeat every π/1.2 ≈ 2.6 units of x ± y. There the bool converts to 1 and
    // darkens the texel by 12%.
    const float net = std::fabs(std::sin((p.x + p.y) * 1.2f)) * std::fabs(std::sin((p.x - p.y) * 1.2f));
    return scale(h, 1 - 0.12f * (net < 0.06f));
}

// Head under a helmet with cover netting, a rim at the front and a strap across the crown.
void paintHelmet(Canvas& c)
{
    const Sdf head = circle(HEAD_CENTRE, 7.8f);
    castShadow(c, head, {1.6f, 2}, 2.2f, 0.45f);
    paint(c, head, {helmetCover, 7.5f, 0.3f, 14});
    // A band around a circle of radius 8.6 is kept only where it meets a box centred 7 above the
    // head, which leaves a short arc at the front of the helmet.
    paint(c, intersect(shell(circle(HEAD_CENTRE, 8.6f), 1.4f), box(HEAD_CENTRE + Vec{0, -7}, {5.5f, 3})),
          flat(scale(HELMET, 0.6f), 1));
    paint(c, box(HEAD_CENTRE + Vec{0, 2.5f}, {7.2f, 0.7f}, 0.4f), flat(scale(HELMET, 0.72f), 0));
}

} // namespace

Canvas playerSprite()
{
    Canvas c(PLAYER_SIZE, PLAYER_SIZE);
    paintTorso(c);
    paintCarbine(c);
    paintArms(c);
    paintHelmet(c);
    outline(c, PLAYER_OUTLINE);
    return c;
}

} // namespace assetgen
