#pragma once

#include "objects/Object.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>

constexpr float HOVER_FADE_STEP = 0.1f;

/// A head-up display panel: a screen rectangle, its own font and a fade while the cursor rests on it.
class HUDItem : public Object
{
public:
    HUDItem();

    void setBounds(float left, float top, float right, float bottom);
    /// After load.
    const sf::Font& getFont() const { return *font_; }
    float getAlpha() const { return alpha_; }

protected:
    void load() override;
    /// Hover fade.
    void tick() override;
    void draw() override {}
    /// Colour alpha of a panel element whose full alpha is given.
    sf::Uint8 fade(float fullAlpha) const;
    /// An outlined bar of the panel: top-left corner, length and height in screen pixels.
    static sf::RectangleShape bar(sf::Vector2f topLeft, sf::Vector2f size, sf::Color fill, sf::Color outline);

private:
    float alpha_ = 1.0f;
    float left_ = 0.0f;
    float top_ = 0.0f;
    float right_ = 0.0f;
    float bottom_ = 0.0f;
    /// The cache's, from load on.
    const sf::Font* font_ = nullptr;
};
