#include "core/Letterbox.hpp"

#include <algorithm>
#include <cmath>

Letterbox::Letterbox(sf::Vector2u windowSize) : window_(windowSize)
{
    if (window_.x == 0 || window_.y == 0)
        window_ = {static_cast<unsigned>(SCREEN_WIDTH), static_cast<unsigned>(SCREEN_HEIGHT)};
    const float width = static_cast<float>(window_.x);
    const float height = static_cast<float>(window_.y);
    const float scale = std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT);
    // Whole pixels: the graphics driver rounds the viewport anyway, and the cursor must map as it draws.
    const int pictureWidth = std::max(1, static_cast<int>(std::lround(SCREEN_WIDTH * scale)));
    const int pictureHeight = std::max(1, static_cast<int>(std::lround(SCREEN_HEIGHT * scale)));
    picture_ = {(static_cast<int>(window_.x) - pictureWidth) / 2,
                (static_cast<int>(window_.y) - pictureHeight) / 2, pictureWidth, pictureHeight};
}

sf::FloatRect Letterbox::viewport() const
{
    const float width = static_cast<float>(window_.x);
    const float height = static_cast<float>(window_.y);
    return {static_cast<float>(picture_.left) / width, static_cast<float>(picture_.top) / height,
            static_cast<float>(picture_.width) / width, static_cast<float>(picture_.height) / height};
}

sf::Vector2f Letterbox::pixelToScreen(sf::Vector2f pixel) const
{
    // Offset, then times 800 over the width: at a window of the game's size this is the pixel itself, bit
    // for bit, which recorded runs rely on.
    return {(pixel.x - static_cast<float>(picture_.left)) * SCREEN_WIDTH / static_cast<float>(picture_.width),
            (pixel.y - static_cast<float>(picture_.top)) * SCREEN_HEIGHT /
                static_cast<float>(picture_.height)};
}

sf::Vector2i Letterbox::screenToPixel(sf::Vector2f screen) const
{
    return {picture_.left +
                static_cast<int>(std::lround(screen.x * static_cast<float>(picture_.width) / SCREEN_WIDTH)),
            picture_.top + static_cast<int>(
                               std::lround(screen.y * static_cast<float>(picture_.height) / SCREEN_HEIGHT))};
}
