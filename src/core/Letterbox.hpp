#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

/// The game's picture in screen units: the camera shows this much of the world, and the HUD is laid out in
/// it.
constexpr float SCREEN_WIDTH = 800.0f;
constexpr float SCREEN_HEIGHT = 600.0f;

/// Where the 4:3 picture sits in a window of any size: as large as fits, centred on whole pixels, with
/// black bars above and below (letterbox) or left and right (pillarbox), never stretched.
class Letterbox
{
public:
    /// A window with no area (minimised) is treated as the game's own size, so nothing divides by zero.
    explicit Letterbox(sf::Vector2u windowSize);

    /// The picture in window pixels.
    const sf::IntRect& picture() const { return picture_; }
    /// The picture as a share of the window, as sf::View::setViewport takes it.
    sf::FloatRect viewport() const;
    /// A window pixel in screen units, measured from the picture's top-left corner; pixels in the bars
    /// fall outside 0..800 by 0..600 by as much as they lie outside the picture.
    sf::Vector2f pixelToScreen(sf::Vector2f pixel) const;
    /// The window pixel whose top-left corner lies nearest a point given in screen units: the inverse of
    /// pixelToScreen for whole pixels.
    sf::Vector2i screenToPixel(sf::Vector2f screen) const;

private:
    sf::Vector2u window_;
    sf::IntRect picture_;
};
