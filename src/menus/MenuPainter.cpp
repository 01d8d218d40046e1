/*
 * Draws text, boxes and pictures into the window's screen space through RenderWindowUser, in the
 * fixed 800 by 600 layout. Every draw checks canDraw first, so without a window or a font nothing
 * is drawn and nothing is logged. One file-level log pointer, set by setLog, is shared by all
 * painters: text() records its string with its final bounds, and box() records its area unless it
 * is the dimming veil.
 */
#include "menus/MenuPainter.hpp"

#include "core/FontManager.hpp"
#include "core/RenderWindowUser.hpp"
#include "hud/HudFont.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

namespace
{
constexpr float SCREEN_WIDTH = 800.0f;
constexpr float SCREEN_HEIGHT = 600.0f;
constexpr float OUTLINE_THICKNESS = 2.0f;

// Not owned here; the caller keeps the log alive until it clears it with null.
PaintLog* paintLog = nullptr;

/// Middle of a capital letter's height below the text's top: the same for every string of a size.
float capitalMiddle(const sf::Font& font, unsigned size)
{
    // Measuring "H" gives the middle of a capital, used as the y origin so every text of one size
    // lines up on the same y whatever its letters.
    const sf::Text probe("H", font, size);
    const sf::FloatRect bounds = probe.getLocalBounds();
    return bounds.top + bounds.height / 2.0f;
}
} // namespace

MenuPainter::MenuPainter() : font_(FontManager::instance()->get(HUD_FONT_FILE)) {}

bool MenuPainter::canDraw() const
{
    return RenderWindowUser::getWindow() != nullptr && font_;
}

void MenuPainter::text(const std::string& value, unsigned size, sf::Vector2f at, sf::Color colour,
                       TextAlign align) const
{
    if (!canDraw())
        return;
    sf::Text text(sf::String::fromUtf8(value.begin(), value.end()), *font_, size);
    const sf::FloatRect bounds = text.getLocalBounds();
    // Starting from bounds.left drops the glyphs' leading bearing so x marks the visible edge;
    // centring text 120 wide adds 60.
    float originX = bounds.left;
    if (align == TextAlign::CENTRE)
        originX += bounds.width / 2.0f;
    else if (align == TextAlign::RIGHT)
        originX += bounds.width;
    // Whole pixels keep the glyphs sharp.
    text.setOrigin(static_cast<float>(static_cast<int>(originX)),
                   static_cast<float>(static_cast<int>(capitalMiddle(*font_, size))));
    text.setPosition(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
    text.setFillColor(colour);
    // Logged after origin and position are set, so the bounds are the final screen rectangle.
    if (paintLog)
        paintLog->texts.push_back({value, text.getGlobalBounds()});
    RenderWindowUser::instance()->drawInScreenSpace(&text);
}

void MenuPainter::box(const sf::FloatRect& area, sf::Color fill, sf::Color outline) const
{
    if (!canDraw())
        return;
    // The full-screen veil is left out so the log holds only the pages' own boxes.
    if (paintLog && fill != MenuColour::DIM)
        paintLog->boxes.push_back(area);
    sf::RectangleShape shape({area.width, area.height});
    shape.setPosition(area.left, area.top);
    shape.setFillColor(fill);
    // The default outline is transparent with alpha 0, so no outline is added unless one is given.
    if (outline.a > 0)
    {
        shape.setOutlineColor(outline);
        shape.setOutlineThickness(OUTLINE_THICKNESS);
    }
    RenderWindowUser::instance()->drawInScreenSpace(&shape);
}

void MenuPainter::picture(const sf::Texture& texture, const sf::FloatRect& area) const
{
    // An empty texture would divide by zero in the scale below.
    if (!canDraw() || texture.getSize().x == 0 || texture.getSize().y == 0)
        return;
    sf::Sprite sprite(texture);
    sprite.setPosition(area.left, area.top);
    // Each axis is scaled on its own, so the aspect is not kept: a 400 by 200 texture in a 200 by
    // 200 area scales 0.5 by 1.
    sprite.setScale(area.width / static_cast<float>(texture.getSize().x),
                    area.height / static_cast<float>(texture.getSize().y));
    RenderWindowUser::instance()->drawInScreenSpace(&sprite);
}

void MenuPainter::dimScreen() const
{
    box({0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT}, MenuColour::DIM);
}

void MenuPainter::setLog(PaintLog* log)
{
    paintLog = log;
}
