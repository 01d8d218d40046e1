/*
 * Draws the icon from one shared list of flat shapes and renders it in two ways. iconPicture turns
 * each shape into an Sdf scaled from the 256-unit design square to the requested pixel size and
 * paints it onto a Canvas. iconSvg writes each shape as an SVG element in design units. Both walk
 * shapes() in the same order, so later shapes cover earlier ones in both outputs. sdfOf and
 * svgElement must read the fields a, b and r of each Kind the same way, or the bitmap and the SVG
 * drift apart.
 */
#include "art/Icon.hpp"

#include "kit/Painting.hpp"

#include <cstdio>
#include <vector>

namespace assetgen
{

namespace
{

enum class Kind
{
    TILE,    // rounded square: centre a, half side b.x, corner radius r
    CIRCLE,  // centre a, radius r
    RING,    // centre a, radius r, line width b.x
    CAPSULE, // from a to b, radius r
    ELLIPSE, // centre a, radii b
};

// Field use depends on kind. TILE and RING read only b.x, CAPSULE reads b as its end point,
// ELLIPSE reads b as radii and ignores r (the list passes 0), and CIRCLE leaves b empty.
struct IconShape
{
    Kind kind;
    Vec a, b;
    float r;
    Rgba colour;
};

const Rgba TILE_COLOUR = rgb(40, 52, 44), TILE_EDGE = rgb(22, 28, 24), CROSSHAIR = rgb(214, 44, 38);
const Rgba SKIN = rgb(138, 170, 106), DARK_RIM = rgb(16, 18, 14), SOCKET = rgb(44, 34, 32);
const Rgba EYE_GLOW = rgb(250, 206, 60), MOUTH = rgb(58, 20, 20), TOOTH = rgb(226, 214, 170);
const Rgba WOUND = rgb(128, 24, 20), STITCH = rgb(40, 28, 26);

// With RIM 6, the rim ellipse has radii {70, 80}, which leaves a 6-unit dark band around the {64,
// 74} skin ellipse.
constexpr float RIM = 6;
const Vec CENTRE{128, 128}, HEAD{128, 134}, HEAD_RADII{64, 74};
const Vec LEFT_EYE{101, 120}, RIGHT_EYE{155, 118}, EYE_RADII{17, 14};
constexpr float MOUTH_Y = 178, TOOTH_TOP = 171, TOOTH_BOTTOM = 180;

// Back to front; the head's dark rim is the head grown by RIM, drawn just before it.
const std::vector<IconShape>& shapes()
{
    // Built once on first use and shared by both renderers, so an edit here changes the bitmap and
    // the SVG together.
    static const std::vector<IconShape> list = {
        {Kind::TILE, CENTRE, {116, 0}, 40, TILE_EDGE},
        {Kind::TILE, CENTRE, {110, 0}, 34, TILE_COLOUR},
        {Kind::RING, CENTRE, {12, 0}, 92, CROSSHAIR},
        {Kind::CAPSULE, {128, 14}, {128, 44}, 7, CROSSHAIR},
        {Kind::CAPSULE, {14, 128}, {44, 128}, 7, CROSSHAIR},
        {Kind::CAPSULE, {212, 128}, {242, 128}, 7, CROSSHAIR},
        {Kind::CAPSULE, {128, 230}, {128, 242}, 7, CROSSHAIR},
        {Kind::ELLIPSE, HEAD, HEAD_RADII + Vec{RIM, RIM}, 0, DARK_RIM},
        {Kind::ELLIPSE, HEAD, HEAD_RADII, 0, SKIN},
        {Kind::ELLIPSE, LEFT_EYE, EYE_RADII, 0, SOCKET},
        {Kind::ELLIPSE, RIGHT_EYE, EYE_RADII, 0, SOCKET},
        {Kind::CIRCLE, LEFT_EYE + Vec{2, 2}, {}, 6, EYE_GLOW},
        {Kind::CIRCLE, RIGHT_EYE + Vec{-2, 2}, {}, 6, EYE_GLOW},
        {Kind::CIRCLE, {122, 150}, {}, 4, SOCKET},
        {Kind::CIRCLE, {134, 150}, {}, 4, SOCKET},
        {Kind::CAPSULE, {98, MOUTH_Y}, {158, MOUTH_Y - 4}, 11, MOUTH},
        {Kind::CAPSULE, {110, TOOTH_TOP}, {110, TOOTH_BOTTOM}, 3, TOOTH},
        {Kind::CAPSULE, {123, TOOTH_TOP - 1}, {123, TOOTH_BOTTOM - 3}, 3, TOOTH},
        {Kind::CAPSULE, {136, TOOTH_TOP - 2}, {136, TOOTH_BOTTOM - 1}, 3, TOOTH},
        {Kind::CAPSULE, {148, TOOTH_TOP - 3}, {148, TOOTH_BOTTOM - 6}, 3, TOOTH},
        {Kind::CIRCLE, {150, 84}, {}, 10, WOUND},
        {Kind::CAPSULE, {88, 92}, {124, 78}, 2.5f, STITCH},
        {Kind::CAPSULE, {96, 80}, {100, 94}, 2.5f, STITCH},
        {Kind::CAPSULE, {106, 77}, {110, 91}, 2.5f, STITCH},
        {Kind::CAPSULE, {116, 74}, {120, 88}, 2.5f, STITCH},
    };
    return list;
}

Sdf sdfOf(const IconShape& s, float k)
{
    switch (s.kind)
    {
    case Kind::TILE:
        // The half side comes from b.x alone on both axes, so a tile is always square; at size 64,
        // k is 0.25 and the outer tile has half side 29 and corner radius 10.
        return box(s.a * k, Vec{s.b.x, s.b.x} * k, s.r * k);
    case Kind::CIRCLE:
        return circle(s.a * k, s.r * k);
    case Kind::RING:
    {
        // The band straddles radius r: for the crosshair ring, 92 ± 6 gives an outer circle of 98
        // and a hole of 86, the same band an SVG stroke of width 12 centred on r covers.
        const Sdf outer = circle(s.a * k, (s.r + s.b.x / 2) * k);
        return subtract(outer, circle(s.a * k, (s.r - s.b.x / 2) * k));
    }
    case Kind::CAPSULE:
        return capsule(s.a * k, s.b * k, s.r * k);
    case Kind::ELLIPSE:
        return ellipse(s.a * k, s.b * k);
    }
    // Reached only if kind holds a value outside the enum; a zero-radius circle then paints
    // nothing visible.
    return circle({}, 0);
}

int channel(float v)
{
    // Clamps to [0, 1], scales to 255 and rounds half up: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<int>(clamp01(v) * 255 + 0.5f);
}

std::string hex(Rgba c)
{
    // "#rrggbb" is seven characters plus the terminator. Alpha is dropped, so the SVG fills are
    // opaque.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

std::string number(float v)
{
    char text[32];
    // %g drops trailing zeros, so 110 prints as "110" and 2.5 as "2.5".
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string svgElement(const IconShape& s)
{
    const std::string colour = hex(s.colour);
    switch (s.kind)
    {
    case Kind::TILE:
        // SVG rects are placed by corner. The edge tile, with centre 128 and half side 116,
        // becomes x = 12, width = 232, rx = 40.
        return "<rect x=\"" + number(s.a.x - s.b.x) + "\" y=\"" + number(s.a.y - s.b.x) + "\" width=\"" +
               number(2 * s.b.x) + "\" height=\"" + number(2 * s.b.x) + "\" rx=\"" + number(s.r) + "\" fill=\"" +
               colour + "\"/>";
    case Kind::CIRCLE:
        return "<circle cx=\"" + number(s.a.x) + "\" cy=\"" + number(s.a.y) + "\" r=\"" + number(s.r) +
               "\" fill=\"" + colour + "\"/>";
    case Kind::RING:
        return "<circle cx=\"" + number(s.a.x) + "\" cy=\"" + number(s.a.y) + "\" r=\"" + number(s.r) +
               "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + number(s.b.x) + "\"/>";
    case Kind::CAPSULE:
        // A round-capped line of width 2r has the same outline as a capsule of radius r.
        return "<line x1=\"" + number(s.a.x) + "\" y1=\"" + number(s.a.y) + "\" x2=\"" + number(s.b.x) +
               "\" y2=\"" + number(s.b.y) + "\" stroke=\"" + colour + "\" stroke-width=\"" + number(2 * s.r) +
               "\" stroke-linecap=\"round\"/>";
    case Kind::ELLIPSE:
        return "<ellipse cx=\"" + number(s.a.x) + "\" cy=\"" + number(s.a.y) + "\" rx=\"" + number(s.b.x) +
               "\" ry=\"" + number(s.b.y) + "\" fill=\"" + colour + "\"/>";
    }
    return "";
}

} // namespace

Canvas iconPicture(int size)
{
    Canvas c(size, size);
    // The float cast avoids integer division. At size 32, k = 0.125, so the head radii {64, 74}
    // become {8, 9.25} pixels.
    const float k = static_cast<float>(size) / ICON_DESIGN_SIZE;
    for (const IconShape& s : shapes())
        paint(c, sdfOf(s, k), flat(s.colour, 0, 0));
    return c;
}

std::string iconSvg()
{
    // Width, height and viewBox are all the design size, so element coordinates stay in design
    // units without a transform.
    const std::string side = std::to_string(ICON_DESIGN_SIZE);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
    for (const IconShape& s : shapes())
        svg += "  " + svgElement(s) + "\n";
    return svg + "</svg>\n";
}

} // namespace assetgen
