#pragma once

#include "objects/Object.hpp"

#include <SFML/Graphics/Text.hpp>

#include <cstdint>
#include <string>

/// "Round N" in large letters high on the screen when a round begins, fading out over about two seconds:
/// it marks the round without covering the player at the centre.
class RoundBanner : public Object
{
public:
    static constexpr float SHOWN_SECONDS = 2.0f;
    /// Fully opaque for this share of the time, then fading.
    static constexpr float HOLD_SHARE = 0.5f;

    RoundBanner();

    /// "Round N".
    static std::string text(std::uint32_t round);
    /// 0 to 1: how opaque the banner is this long after its round began.
    static float opacityAfter(float seconds);
    const sf::Text& getText() const { return text_; }
    float getOpacity() const { return opacityAfter(shownFor_); }

protected:
    void load() override;
    /// Watches the round counter; a new round starts the banner again.
    void tick() override;
    void draw() override;

private:
    sf::Text text_;
    std::uint32_t round_ = 0;
    float shownFor_ = SHOWN_SECONDS;
};
