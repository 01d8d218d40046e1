#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

/// The menus' colours.
namespace MenuColour
{
const sf::Color TEXT(225, 225, 225);
const sf::Color SELECTED(255, 205, 70);
const sf::Color QUIET(160, 160, 160);
const sf::Color HIGHLIGHT(255, 255, 255, 36);
const sf::Color DIM(0, 0, 0, 150);
const sf::Color PANEL(8, 8, 12, 185);
const sf::Color PANEL_EDGE(255, 255, 255, 40);
} // namespace MenuColour

enum class TextAlign
{
    LEFT,
    CENTRE,
    RIGHT,
};

/// What a painter drew, in screen coordinates, for the checks that every text fits its page.
struct PaintLog
{
    struct Text
    {
        std::string value;
        sf::FloatRect bounds;
    };
    std::vector<Text> texts;
    std::vector<sf::FloatRect> boxes;
};

/// Draws the menus in the HUD's 800 by 600 screen coordinates with the game's font, so they scale with
/// the view. Draws nothing while no window is open: headless runs measure no text.
class MenuPainter
{
public:
    MenuPainter();

    /// The text's capital letters are centred on y; x is its left edge, middle or right edge.
    void text(const std::string& value, unsigned size, sf::Vector2f at, sf::Color colour,
              TextAlign align = TextAlign::LEFT) const;
    void box(const sf::FloatRect& area, sf::Color fill, sf::Color outline = sf::Color::Transparent) const;
    /// The whole texture stretched over the area.
    void picture(const sf::Texture& texture, const sf::FloatRect& area) const;
    /// The dark veil over the frozen world.
    void dimScreen() const;
    /// Every painter notes what it draws in the log from now on; null stops it.
    static void setLog(PaintLog* log);

private:
    bool canDraw() const;

    /// The cache's.
    const sf::Font* font_ = nullptr;
};
