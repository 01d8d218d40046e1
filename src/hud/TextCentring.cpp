#include "hud/TextCentring.hpp"

#include "core/ImageManager.hpp"

void centreText(sf::Text& text)
{
    // Measuring makes the font's glyph textures, which need a display; headless runs show no text.
    if (ImageManager::instance()->isHeadless())
        return;
    const sf::FloatRect bounds = text.getLocalBounds();
    const int left = static_cast<int>(bounds.left);
    const int top = static_cast<int>(bounds.top);
    const int width = static_cast<int>(bounds.width);
    const int height = static_cast<int>(bounds.height);
    text.setOrigin(static_cast<float>(left + width / 2), static_cast<float>(top + height / 2));
}
