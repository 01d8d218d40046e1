#pragma once

#include "hud/HUDItem.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdint>

/// Lower-left panel: round, points and a health bar from green to red.
class HealthHUD : public HUDItem
{
public:
    HealthHUD();

    /// Bar length in pixels for a health fraction; fractions outside 0..1 are held to it.
    static float barLength(float fraction);
    /// Bar colour for a health fraction and panel fade.
    static sf::Color barColour(float fraction, float fade);
    const sf::Text& getRoundText() const { return roundText_; }
    const sf::Text& getPointsText() const { return pointsText_; }

protected:
    void load() override;
    void draw() override;

private:
    sf::Text roundText_;
    sf::Text pointsText_;
    sf::Text healthLabel_;
    std::int64_t shownRound_ = -1;
    std::int64_t shownPoints_ = INT64_MIN;
    /// The language the lines were written in; a change in the settings rewrites them.
    unsigned shownLanguage_ = 0;
};
