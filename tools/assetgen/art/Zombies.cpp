/*
 * Paints top-down zombie sprites from a ZombieLook: each public function fills in colours,
 * proportions, hand positions and a seed, and zombieSprite then paints torso, arms, head, wound
 * and, on bald zombies, stitches, in that order, and finally outlines the whole silhouette. Each
 * layer blends over the earlier ones, so the head covers the shoulder ends and the arms lie over
 * the torso. A castShadow call only darkens pixels that are already painted, so it is made before
 * its own part to shade what lies beneath. The seed offsets (+10, +20, ...) give each noise field
 * of one sprite its own pattern.
 */
#include "art/Zombies.hpp"

#include "art/CharacterPaint.hpp"
#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

namespace assetgen
{

namespace
{

// Shared description of one zombie, in pixels of a square canvas of side `size`; the paint helpers
// only read it.
struct ZombieLook
{
    int size = 56;
    Rgba skin, bruise, shirt, hair;
    float shoulderW = 17, shoulderD = 8.5f, headR = 8, armR = 4, handR = 3.6f;
    // Absolute canvas coordinates, not offsets from the shoulders; with y down, the walker's hands
    // at y 8.5 and 10 lie well above the centre at 28, so the arms reach up the picture.
    Vec lHand, rHand; // where the reaching hands end up
    // Base for every noise seed of this zombie; each layer adds its own offset.
    std::uint32_t seed = 0;
    bool bald = false;
};

const Rgba WOUND = rgb(136, 24, 20), WOUND_DEEP = rgb(64, 10, 8);
const Rgba SCAR = rgb(70, 30, 40), STITCH = rgb(50, 30, 30), ZOMBIE_OUTLINE = rgb(16, 18, 14, 0.9f);

Vec centreOf(const ZombieLook& z)
{
    // For size 56 this is (28, 28), the middle of the canvas.
    return {z.size / 2.0f, z.size / 2.0f};
}

Vec headCentre(const ZombieLook& z)
{
    // The head sits half a pixel below the canvas centre.
    const Vec c = centreOf(z);
    return {c.x, c.y + 0.5f};
}

Material bodySkin(const ZombieLook& z)
{
    // Material fields in order: mottled skin albedo, dome height 4 px, gloss 0.1, shine 10.
    return {zombieSkin(z.skin, z.bruise, z.seed, 0.3f), 4, 0.1f, 10};
}

Material shirtCloth(const ZombieLook& z)
{
    return {tornCloth(z.shirt, z.skin, z.seed + 10), 6, 0.04f, 10};
}

void paintTorso(Canvas& c, const ZombieLook& z)
{
    const Vec ctr = centreOf(z);
    const float cx = ctr.x, cy = ctr.y;
    // An ellipse united with a rounded box, both set a little below the centre, then frayed by up
    // to 0.7 px; for the walker the ellipse has half axes 17 x 8.5 and the box 10.54 x 8.925.
    const Sdf torso =
        roughen(unite(ellipse({cx, cy + 4}, {z.shoulderW, z.shoulderD}),
                      box({cx, cy + 5}, {z.shoulderW * 0.62f, z.shoulderD * 1.05f}, z.shoulderD * 0.6f)),
                0.7f, 3, z.seed + 20);
    paint(c, torso, shirtCloth(z));
}

// An arm stretched out in front, the sleeve torn off at the elbow, a clawing hand at the end.
void paintArm(Canvas& c, const ZombieLook& z, Vec sh, Vec hd)
{
    // Elbow 32% of the way from shoulder to hand; the sleeve covers only this stretch, leaving the
    // forearm bare.
    const Vec elbow = lerp(sh, hd, 0.32f);
    // The radius tapers to 78% at the hand end.
    const Sdf arm = capsule(sh, hd, z.armR, z.armR * 0.78f);
    // Cast before the arm is painted, so it darkens the torso under the arm rather than the arm
    // itself.
    castShadow(c, arm, {1.2f, 1.6f}, 1.8f, 0.4f);
    paint(c, arm, bodySkin(z));
    const Sdf sleeve = roughen(capsule(sh, elbow, z.armR + 0.7f, z.armR + 0.4f), 0.6f, 2, z.seed + 30);
    paint(c, sleeve, shirtCloth(z));
    const Vec d = hd - sh;
    // Direction of the reach, handed to fingers so they point along the arm.
    const float ang = std::atan2(d.y, d.x);
    const Material handSkin{zombieSkin(scale(z.skin, 0.96f), z.bruise, z.seed + 40), 3, 0.1f, 10};
    castShadow(c, circle(hd, z.handR), {1, 1.2f}, 1.2f, 0.3f);
    fingers(c, hd, ang, z.handR, handSkin, 4, z.handR * 1.05f);
    // The palm is painted after the fingers, so it lies over them.
    paint(c, circle(hd, z.handR), handSkin);
}

void paintArms(Canvas& c, const ZombieLook& z)
{
    const Vec ctr = centreOf(z);
    const float cx = ctr.x, cy = ctr.y;
    // Shoulders sit 1.1 arm radii in from the torso's sides and 3 px below centre; walker: x = 28
    // - 17 + 4.29 = 15.29 and 40.71, y = 31.
    const Vec lShoulder{cx - z.shoulderW + z.armR * 1.1f, cy + 3},
        rShoulder{cx + z.shoulderW - z.armR * 1.1f, cy + 3};
    paintArm(c, z, lShoulder, z.lHand);
    paintArm(c, z, rShoulder, z.rHand);
}

// Skin of the skull, with matted hair over the back thinning out towards the forehead.
Albedo scalp(const ZombieLook& z)
{
    const Vec headC = headCentre(z);
    return [=](Vec p)
    {
        // A bald scalp is plain mottled skin.
        Rgba col = zombieSkin(z.skin, z.bruise, z.seed + 50)(p);
        if (z.bald)
            return col;
        // Grows with distance below the head centre in head radii, wobbled by noise, so hair
        // covers the lower part of the head in the picture and thins towards the top.
        const float edge =
            (p.y - headC.y) / z.headR + 0.15f + 0.6f * (fbmFree(p, 2.5f, 2, z.seed + 51) - 0.5f);
        // Bald patches appear where a second noise rises above about 0.7.
        const float bald = smoothstep(0.68f, 0.74f, fbmFree(p, 3, 3, z.seed + 52));
        // The noise is sampled stretched along y, so the hair shade forms streaks running along y.
        const float strands = 0.8f + 0.35f * valueNoise(p.x * 1.3f, p.y * 0.35f, 0, 0, z.seed + 53);
        return mix(col, scale(z.hair, strands), smoothstep(-0.1f, 0.15f, edge) * (1 - bald));
    };
}

void paintHead(Canvas& c, const ZombieLook& z)
{
    const Vec headC = headCentre(z);
    const Sdf head = circle(headC, z.headR);
    castShadow(c, head, {1.6f, 2.1f}, 2.2f, 0.5f);
    // Two small skin ellipses at the left and right edges of the head, painted first so the head
    // disc overlaps them.
    for (float s : {-1.0f, 1.0f})
        paint(c, ellipse(headC + Vec{s * z.headR * 0.98f, 1}, {1.7f, 2.6f}), bodySkin(z));
    // Dome height equals the head radius, so the whole disc is lit as one rounded skull.
    paint(c, head, {scalp(z), z.headR, 0.2f, 12});
}

// An open wound on the scalp.
void paintWound(Canvas& c, const ZombieLook& z)
{
    // The wound sits right of the head centre and slightly above it.
    const Vec wound = headCentre(z) + Vec{z.headR * 0.38f, -z.headR * 0.15f};
    // A rounded red patch, with a dark unlit core painted over it.
    paint(c, ellipse(wound, {2.0f, 1.3f}, 0.6f), flat(WOUND, 1, 0.35f, 20));
    paint(c, ellipse(wound, {1.0f, 0.5f}, 0.6f), flat(WOUND_DEEP, 0));
}

// A stitched scar across a bald skull.
void paintStitches(Canvas& c, const ZombieLook& z)
{
    const Vec headC = headCentre(z);
    // The scar runs from upper left to lower right of the skull's centre.
    const Vec a = headC + Vec{-z.headR * 0.6f, -z.headR * 0.1f},
              b = headC + Vec{z.headR * 0.1f, z.headR * 0.55f};
    paint(c, capsule(a, b, 0.5f), flat(SCAR, 0));
    // Three short cross stitches at 20%, 45% and 70% along the scar, each slanting across it.
    for (float t : {0.2f, 0.45f, 0.7f})
    {
        const Vec m = lerp(a, b, t);
        paint(c, capsule(m + Vec{-1.4f, 1.2f}, m + Vec{1.4f, -1.2f}, 0.4f), flat(STITCH, 0));
    }
}

Canvas zombieSprite(const ZombieLook& z)
{
    // Starts fully transparent, so outline later finds the silhouette from alpha.
    Canvas c(z.size, z.size);
    paintTorso(c, z);
    paintArms(c, z);
    paintHead(c, z);
    paintWound(c, z);
    if (z.bald)
        paintStitches(c, z);
    // Last, so the rim surrounds every painted part, wound and stitches included.
    outline(c, ZOMBIE_OUTLINE);
    return c;
}

} // namespace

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
    z.lHand = {17.5f, 10};
    z.rHand = {39, 8.5f};
    z.seed = 1000;
    return zombieSprite(z);
}

Canvas runnerSprite()
{
    // Nothing like the player's grey-blue uniform: jaundiced skin, a torn dark teal shirt, a bald head thrust
    // forward and both arms flung far ahead in the run. No red: it would vanish into the red floors.
    ZombieLook z;
    z.size = 56;
    z.skin = rgb(214, 178, 92);
    z.bruise = rgb(150, 96, 52);
    z.shirt = rgb(52, 112, 100);
    z.hair = rgb(70, 44, 24);
    z.shoulderW = 13;
    z.shoulderD = 6.5f;
    z.headR = 6.6f;
    z.armR = 2.9f;
    z.handR = 3.0f;
    // Both hands at y = 4, close to the top edge, so the arms reach much further than the
    // walker's.
    z.lHand = {19, 4};
    z.rHand = {37, 4};
    z.seed = 2000;
    z.bald = true;
    return zombieSprite(z);
}

Canvas bruteSprite()
{
    ZombieLook z;
    // A larger 64-px canvas for the wide shoulders and thick arms.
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

} // namespace assetgen
