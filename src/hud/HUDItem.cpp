/*
 * Base for head-up panels. load fetches the HUD font and sets HUD depth. tick fades the panel
 * while the mouse is inside its bounds. fade and bar give subclasses faded alphas and outlined
 * rectangles.
 */
#include "hud/HUDItem.hpp"

#include "core/FontManager.hpp"
#include "core/Input.hpp"
#include "core/MathUtil.hpp"
#include "hud/HudFont.hpp"
#include "hud/ScaledAlpha.hpp"
#include "objects/DrawDepth.hpp"

HUDItem::HUDItem() : Object("") {}

void HUDItem::setBounds(float l, float t, float r, float b)
{
    left_ = l;
    top_ = t;
    right_ = r;
    bottom_ = b;
}

void HUDItem::load()
{
    // A missing font leaves the texts empty; the game goes on.
    font_ = FontManager::instance()->get(HUD_FONT_FILE);
    setDepth(DrawDepth::HUD);
}

void HUDItem::tick()
{
    const sf::Vector2f cursor = Input::instance()->getMouseScreenPosition();
    // At 0.1 a step, a hovered panel goes from opaque to clear in ten ticks, and comes back in ten
    // once the cursor leaves.
    if (pointInRect(cursor.x, cursor.y, left_, top_, right_, bottom_))
        alpha_ -= HOVER_FADE_STEP;
    else
        alpha_ += HOVER_FADE_STEP;
    alpha_ = clamp(alpha_, 0.0f, 1.0f);
}

sf::Uint8 HUDItem::fade(float fullAlpha) const
{
    return scaledAlpha(fullAlpha, alpha_);
}

sf::RectangleShape HUDItem::bar(sf::Vector2f topLeft, sf::Vector2f size, sf::Color fill, sf::Color outline)
{
    sf::RectangleShape shape(size);
    shape.setPosition(topLeft);
    shape.setFillColor(fill);
    shape.setOutlineThickness(1.0f);
    shape.setOutlineColor(outline);
    return shape;
}
