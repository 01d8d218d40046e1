/*
 * Paints five side-view gun sprites. Each one comes from gunSprite, which makes a blank canvas of
 * the given size, runs its part painters in list order so later parts cover earlier ones, then
 * draws an outline. Parts are SDF shapes filled with one of three material builders. gunSteel is
 * noisy metal, polymer is a flat colour, and woodFurniture is ringed grain; the three numbers in
 * each Material are passed through unchanged. Stocks sit at small x and muzzles, marked by the
 * BORE dots, at large x.
 */
#include "art/Weapons.hpp"

#include "kit/Noise.hpp"
#include "kit/Painting.hpp"

#include <initializer_list>

namespace assetgen
{

namespace
{

const Rgba BLUED_STEEL = rgb(70, 73, 80), BLACK_POLYMER = rgb(44, 44, 46), GUARD_STEEL = rgb(58, 60, 66);
const Rgba BRIGHT_STEEL = rgb(90, 92, 96), BORE = rgb(14, 14, 16), BUTT_PAD = rgb(30, 28, 28);
const Rgba EJECTION_PORT = rgb(26, 26, 30), GUN_OUTLINE = rgb(12, 12, 14, 0.95f);
const Rgba WALNUT = rgb(120, 72, 38), OAK = rgb(150, 98, 52);
constexpr std::uint32_t STEEL_SEED = 1100;

Material gunSteel(Rgba base = BLUED_STEEL)
{
    // The noise depends only on absolute position and STEEL_SEED, so touching steel parts share
    // one continuous texture. The lambda captures base by value, so the Material stays valid after
    // the call returns.
    return {[=](Vec p) { return scale(base, 0.92f + 0.12f * fbmFree(p, 4, 2, STEEL_SEED)); }, 2.2f, 0.45f,
            16};
}

Material polymer(Rgba base = BLACK_POLYMER)
{
    // Ignores position: every polymer texel gets the same base colour.
    return {[=](Vec) { return base; }, 2.5f, 0.12f, 8};
}

Material woodFurniture(Rgba base, std::uint32_t seed)
{
    return {[=](Vec p)
            {
                // The noise is stretched far more along x than y, so the grain runs lengthwise.
                // The rings scale the colour between 0.82 and 1.08, and the hash adds up to 0.08
                // more per pixel.
                const float g = valueNoise(p.x * 0.05f, p.y * 0.45f, 0, 0, seed);
                const float rings = 0.5f + 0.5f * std::sin((g * 5 + p.y * 0.18f) * PI * 2);
                return scale(base, 0.82f + 0.26f * rings + 0.08f * hash2(int(p.x), int(p.y), seed + 1));
            },
            3, 0.18f, 12};
}

// Row of darker slots (cooling holes, serrations, ribs).
void slots(Canvas& c, float x0, float x1, float step, Rgba col, const std::function<Sdf(float)>& make)
{
    // x1 is inclusive. Pistol serrations from 24 to 36 in steps of 3 give five slots; the LMG
    // jacket from 77 to 105 in steps of 5.5 gives six, the last at 104.5.
    for (float x = x0; x <= x1; x += step)
        paint(c, make(x), flat(col, 0.8f, 0.05f));
}

// Trigger guard of the long guns, top left corner at (x, y), with the trigger inside it at triggerX.
void triggerGuard(Canvas& c, float x, float y, float height, float triggerX)
{
    // The inner cut starts at the same y as the outer shape, so the guard is a U open at the top,
    // with 3-pixel sides and a 3-pixel bottom. The trigger leans back by 1.5 over 5 rows.
    paint(c, subtract(rectXY(x, y, x + 16, y + height, 5), rectXY(x + 3, y, x + 13, y + height - 3, 3.5f)),
          gunSteel(GUARD_STEEL));
    paint(c, capsule({triggerX, y + 2}, {triggerX - 1.5f, y + 7}, 1.2f), gunSteel(BRIGHT_STEEL));
}

Rgba chequering(Vec p)
{
    // Diagonal bands 2 units wide in x + y and x − y. The +100 keeps x − y positive, so int
    // truncation toward zero does not widen the band where x − y crosses zero.
    const bool check = (int(p.x + p.y) / 2 + int(p.x - p.y + 100) / 2) % 2;
    return check ? rgb(34, 30, 28) : rgb(52, 46, 40);
}

// Grip raked back with a chequered panel, trigger guard and trigger.
void paintPistolGrip(Canvas& c)
{
    const Sdf grip = polygon({{26, 22}, {47, 22}, {42, 47}, {20, 47}, {19, 44}});
    paint(c, grip, polymer(rgb(38, 38, 40)));
    paint(c, polygon({{24, 22}, {45, 22}, {40.5f, 45}, {21.5f, 45}}), {chequering, 1.5f, 0.05f, 8});
    // The pistol's guard is drawn from its own two rectangles instead of triggerGuard, because it
    // is wider and more rounded.
    const Sdf guard = subtract(rectXY(44, 18, 64, 33, 7), rectXY(47, 18, 61, 30, 5));
    paint(c, guard, gunSteel(GUARD_STEEL));
    paint(c, capsule({54, 22}, {52, 28}, 1.3f), gunSteel(rgb(88, 90, 96)));
}

// Frame, slide and barrel with their small parts.
void paintPistolSlide(Canvas& c)
{
    paint(c, rectXY(22, 17, 90, 25, 2), gunSteel(GUARD_STEEL));
    const Sdf slide = unite(rectXY(16, 6, 92, 19, 2), rectXY(16, 5, 22, 10, 1));
    // The shadow is cast before the slide paints over the frame, so it darkens only the frame
    // below it.
    castShadow(c, slide, {0, 1.5f}, 1.5f, 0.5f);
    paint(c, slide, gunSteel());
    paint(c, rectXY(90, 9.5f, 96, 15.5f, 1.5f), gunSteel(rgb(50, 52, 58)));
    paint(c, circle({95.5f, 12.5f}, 1.6f), flat(BORE, 0));
    slots(c, 24, 36, 3, rgb(36, 38, 42), [](float x) { return rectXY(x, 7.5f, x + 1.2f, 17.5f, 0.4f); });
    paint(c, rectXY(52, 7.5f, 66, 10.5f, 1), flat(rgb(30, 30, 34), 0.8f)); // ejection port
    paint(c, rectXY(86, 3.5f, 89, 6.5f, 0.6f), gunSteel());                // front sight
    paint(c, rectXY(18, 3, 23, 6.5f, 0.6f), gunSteel());                   // rear sight
    paint(c, circle({14.5f, 10}, 2.6f), gunSteel(rgb(60, 62, 68)));        // hammer
}

// Folding wire stock, grip, magazine and trigger guard.
void paintSmgLower(Canvas& c)
{
    const Sdf stock = unite(shell(rectXY(4, 10, 32, 22, 3), 2.2f), rectXY(2, 8, 6, 26, 1.5f));
    paint(c, stock, gunSteel(rgb(54, 56, 60)));
    paint(c, polygon({{36, 22}, {48, 22}, {44, 42}, {31, 42}}), polymer());
    const Sdf mag = polygon({{62, 22}, {71, 22}, {75, 42}, {66, 43}});
    paint(c, mag, gunSteel(rgb(50, 52, 56)));
    slots(c, 64, 70, 3, rgb(34, 36, 40), [](float x) { return rectXY(x + 2, 27, x + 3, 39, 0.4f); });
    // Guard top left at (46, 20), 12 tall; the trigger starts at x 53, inside the 49–59 opening.
    triggerGuard(c, 46, 20, 12, 53);
}

// Receiver, perforated barrel shroud and the small parts on top.
void paintSmgUpper(Canvas& c)
{
    const Sdf receiver = rectXY(28, 9, 88, 23, 2.5f);
    castShadow(c, receiver, {0, 1.5f}, 1.5f, 0.5f);
    paint(c, receiver, gunSteel());
    const Sdf shroud = rectXY(86, 11, 106, 21, 2);
    paint(c, shroud, gunSteel(rgb(62, 64, 70)));
    // Four holes, at 89, 93, 97 and 101, each a capsule 1 pixel right of x.
    slots(c, 89, 101, 4, rgb(24, 24, 28), [](float x) { return capsule({x + 1, 14}, {x + 1, 18}, 1.1f); });
    paint(c, rectXY(104, 13, 117, 19, 1.5f), gunSteel(rgb(50, 52, 58)));
    paint(c, circle({116.5f, 16}, 1.4f), flat(BORE, 0));
    paint(c, rectXY(56, 6, 62, 10, 1), gunSteel());                           // rear sight
    paint(c, polygon({{98, 11}, {101, 6}, {103, 6}, {104, 11}}), gunSteel()); // front sight post
    paint(c, rectXY(66, 12, 78, 15, 1), flat(EJECTION_PORT, 0.8f));
    paint(c, capsule({40, 12}, {40, 6}, 1.5f), gunSteel(BRIGHT_STEEL)); // charging handle
}

// Wooden stock with a raised cheek piece and a black butt pad, grip, magazine and the forend.
void paintRifleStock(Canvas& c)
{
    const Sdf stock = polygon({{4, 14}, {38, 17}, {46, 17}, {46, 26}, {34, 27}, {6, 35}, {3, 34}});
    paint(c, stock, woodFurniture(WALNUT, 1200));
    paint(c, polygon({{2, 13.5f}, {6, 14}, {6, 35}, {2, 34.5f}}), polymer(BUTT_PAD));
    paint(c, polygon({{40, 24}, {50, 24}, {46, 36}, {37, 35}}), woodFurniture(scale(WALNUT, 0.9f), 1201));
    triggerGuard(c, 48, 22, 11, 55);
    paint(c, polygon({{58, 22}, {68, 22}, {67, 31}, {59, 31}}), gunSteel(rgb(52, 54, 58))); // magazine
    const Sdf forend = polygon({{62, 18}, {100, 19}, {102, 21}, {100, 25}, {64, 26}});
    paint(c, forend, woodFurniture(WALNUT, 1202));
}

// Receiver, tapered barrel and bolt handle.
void paintRifleAction(Canvas& c)
{
    paint(c, rectXY(40, 15, 72, 23, 2), gunSteel());
    // The barrel tapers from radius 2.2 to 1.7 toward a muzzle block whose bore dot sits at x
    // 126.5.
    const Sdf barrel = unite(capsule({70, 18}, {122, 18.5f}, 2.2f, 1.7f), rectXY(120, 16, 127, 21, 1));
    castShadow(c, barrel, {0, 1}, 1, 0.4f);
    paint(c, barrel, gunSteel(rgb(64, 66, 72)));
    paint(c, circle({126.5f, 18.5f}, 1.1f), flat(BORE, 0));
    paint(c, capsule({50, 17}, {47, 25}, 1.2f), gunSteel(BRIGHT_STEEL));
    paint(c, circle({47, 25.5f}, 2.2f), gunSteel(rgb(80, 82, 88)));
}

// Telescopic sight on two rings.
void paintRifleScope(Canvas& c)
{
    // The rings are drawn first, so the scope body covers their tops and only their feet show.
    for (float x : {48.0f, 66.0f})
        paint(c, rectXY(x, 9, x + 4, 16, 1), gunSteel(rgb(54, 56, 60)));
    const Sdf scope = unite(unite(capsule({44, 8}, {74, 8}, 3.2f), rectXY(38, 3.5f, 46, 12.5f, 2)),
                            rectXY(72, 2.5f, 84, 13.5f, 2));
    castShadow(c, scope, {0, 1.5f}, 1.5f, 0.5f);
    paint(c, scope, gunSteel(rgb(40, 42, 46)));
    paint(c, rectXY(57, 3, 61, 5, 0.6f), gunSteel(rgb(70, 72, 78)));
    paint(c, rectXY(83, 4, 84.5f, 12, 0.4f), flat(rgb(90, 140, 170), 0.5f, 0.6f, 30)); // lens glint
}

// Stock, butt pad, trigger guard and receiver.
void paintShotgunStock(Canvas& c)
{
    const Sdf stock = polygon({{3, 13}, {36, 13}, {40, 19}, {40, 23}, {34, 24}, {4, 31}, {2, 30}});
    paint(c, stock, woodFurniture(OAK, 1300));
    paint(c, polygon({{1.5f, 12.5f}, {6, 13}, {6, 31}, {1.5f, 30.5f}}), polymer(BUTT_PAD));
    triggerGuard(c, 40, 17, 12, 48);
    const Sdf receiver = rectXY(34, 10, 64, 21, 2.5f);
    castShadow(c, receiver, {0, 1.5f}, 1.5f, 0.4f);
    paint(c, receiver, gunSteel(rgb(60, 62, 68)));
    paint(c, rectXY(44, 12.5f, 56, 15.5f, 1), flat(EJECTION_PORT, 0.8f));
}

// Magazine tube and barrel side by side, the barrel on top.
void paintShotgunBarrel(Canvas& c)
{
    // The magazine tube goes under the barrel, which is painted after it and lies above it in the
    // picture.
    paint(c, capsule({62, 19.5f}, {118, 19.5f}, 2.6f), gunSteel(rgb(54, 56, 62)));
    paint(c, rectXY(114, 16, 119, 23, 1), gunSteel(rgb(64, 66, 72)));
    const Sdf barrel = rectXY(62, 10.5f, 127, 16, 1.8f);
    paint(c, barrel, gunSteel(rgb(72, 75, 82)));
    paint(c, rectXY(124.5f, 11.5f, 126.5f, 15, 0.6f), flat(BORE, 0));
    paint(c, circle({124, 9.5f}, 1.3f), flat(rgb(210, 200, 170), 1, 0.5f, 20)); // bead sight
}

// Pump grip with ribs.
void paintShotgunPump(Canvas& c)
{
    // Painted last, so the pump covers both the tube and the barrel; its ribs run from 77 to 99 in
    // steps of 3.
    const Sdf pump = rectXY(74, 15.5f, 102, 25, 3);
    castShadow(c, pump, {0, 1.5f}, 1.5f, 0.45f);
    paint(c, pump, woodFurniture(scale(OAK, 0.9f), 1301));
    slots(c, 77, 99, 3, rgb(70, 44, 24), [](float x) { return rectXY(x, 16.5f, x + 1, 24, 0.4f); });
}

Rgba ammoBoxPaint(Vec p)
{
    return scale(rgb(86, 96, 64), 0.9f + 0.15f * fbmFree(p, 5, 2, 1400));
}

// Skeleton stock, grip, trigger guard and the ammunition box hanging under the receiver.
void paintLmgLower(Canvas& c)
{
    const Sdf stock =
        unite(shell(polygon({{4, 12}, {28, 14}, {28, 26}, {4, 32}}), 3), rectXY(2, 10, 7, 34, 1.5f));
    paint(c, stock, polymer(rgb(48, 48, 50)));
    paint(c, polygon({{31, 25}, {42, 25}, {38, 44}, {26, 44}}), polymer());
    triggerGuard(c, 40, 22, 12, 48);
    paint(c, rectXY(52, 26, 74, 46, 2), {ammoBoxPaint, 2.5f, 0.12f, 10});
    paint(c, rectXY(54, 30, 72, 31.5f, 0.5f), flat(rgb(60, 68, 44), 0.5f));
    paint(c, rectXY(60, 38, 66, 42, 1), flat(rgb(180, 170, 120), 1, 0.2f));
}

// Receiver with its carry handle.
void paintLmgReceiver(Canvas& c)
{
    const Sdf receiver = unite(rectXY(26, 12, 76, 27, 2.5f), rectXY(30, 9, 70, 13, 1.5f));
    castShadow(c, receiver, {0, 1.5f}, 1.5f, 0.5f);
    paint(c, receiver, gunSteel());
    // Subtracting the inner rectangle, which reaches the same bottom edge, leaves an arch-shaped
    // carry handle.
    paint(c, subtract(rectXY(46, 2, 68, 11, 3), rectXY(49, 5, 65, 11, 1.5f)), polymer(rgb(40, 40, 42)));
}

// Perforated cooling jacket, barrel and slotted flash hider.
void paintLmgBarrel(Canvas& c)
{
    const Sdf jacket = rectXY(74, 13, 110, 25, 2.5f);
    paint(c, jacket, gunSteel(rgb(62, 64, 70)));
    slots(c, 77, 105, 5.5f, rgb(22, 22, 26),
          [](float x) {
              return capsule({x + 1.5f, 17}, {x + 1.5f, 21}, 1.4f);
          });
    paint(c, rectXY(108, 16, 122, 22, 1), gunSteel(rgb(66, 68, 74)));
    const Sdf hider = rectXY(120, 14.5f, 128, 23.5f, 1.5f);
    paint(c, hider, gunSteel(rgb(48, 50, 56)));
    // Only 121.5 and 124.5 fit; the next step, 127.5, is past 125.5.
    slots(c, 121.5f, 125.5f, 3, rgb(20, 20, 24),
          [](float x) { return rectXY(x, 15.5f, x + 1, 22.5f, 0.3f); });
}

// Bipod legs folded down and forward, and the front sight.
void paintLmgBipod(Canvas& c)
{
    // Two legs 3 pixels apart, each running from the mount down and forward to y 46, near the
    // bottom of the 50-row canvas.
    for (float dx : {0.0f, 3.0f})
        paint(c, capsule({104 + dx, 25}, {114 + dx, 46}, 1.4f), gunSteel(rgb(56, 58, 62)));
    paint(c, rectXY(100, 23, 110, 28, 1.5f), gunSteel(rgb(56, 58, 62)));
    paint(c, rectXY(104, 9.5f, 107, 13, 0.6f), gunSteel()); // front sight
}

using Painter = void (*)(Canvas&);

// Parts are plain function pointers run in list order, so reordering a list changes which part
// shows on top.
Canvas gunSprite(int width, int height, std::initializer_list<Painter> parts)
{
    Canvas c(width, height);
    for (const Painter part : parts)
        part(c);
    outline(c, GUN_OUTLINE);
    return c;
}
} // namespace

Canvas pistolSprite() { return gunSprite(100, 50, {paintPistolGrip, paintPistolSlide}); }

Canvas smgSprite() { return gunSprite(120, 44, {paintSmgLower, paintSmgUpper}); }

Canvas rifleSprite() { return gunSprite(130, 40, {paintRifleStock, paintRifleAction, paintRifleScope}); }

Canvas shotgunSprite() { return gunSprite(130, 36, {paintShotgunStock, paintShotgunBarrel, paintShotgunPump}); }

Canvas lmgSprite() { return gunSprite(130, 50, {paintLmgLower, paintLmgReceiver, paintLmgBarrel, paintLmgBipod}); }

} // namespace assetgen
