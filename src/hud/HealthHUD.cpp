/*
 * Draws the lower-left panel: round and points lines, a health label and a bar whose length and
 * colour follow the player's health. load lays out the texts with starting values and sets the
 * hover rectangle. draw rewrites a line only when its value or the language has changed, then
 * draws everything each frame with the panel's fade.
 */
#include "hud/HealthHUD.hpp"

#include "actors/Player.hpp"
#include "core/Gettext.hpp"
#include "core/MathUtil.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/Translation.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "hud/ScaledAlpha.hpp"

#include <SFML/Graphics/RectangleShape.hpp>

namespace
{
constexpr float BAR_LEFT = 75.0f;
constexpr float BAR_TOP = 560.0f;
constexpr float BAR_WIDTH = 150.0f;
constexpr float BAR_HEIGHT = 20.0f;

void setUpLine(sf::Text& text, const sf::Font& font, float y, const char* value)
{
    text.setFont(font);
    text.setCharacterSize(14);
    text.setPosition(20.0f, y);
    text.setString(utf8(value));
}

} // namespace

HealthHUD::HealthHUD() = default;

float HealthHUD::barLength(float fraction)
{
    // Clamped so that health outside 0..1 stays within the frame; a fraction of 0.4 gives 60 of
    // the 150 pixels.
    return BAR_WIDTH * clamp(fraction, 0.0f, 1.0f);
}

sf::Color HealthHUD::barColour(float fraction, float fadeFactor)
{
    const float h = clamp(fraction, 0.0f, 1.0f);
    // Red falls as green rises: at 0.5 both are 127, at 1 the bar is pure green. Alpha reaches at
    // most 150.
    return sf::Color(static_cast<sf::Uint8>(255.0f * (1.0f - h)), static_cast<sf::Uint8>(255.0f * h), 0,
                     scaledAlpha(150.0f, fadeFactor));
}

void HealthHUD::load()
{
    HUDItem::load();
    // Placeholder values; draw rewrites both lines on its first call, because the cached round and
    // points start at values no game reaches.
    setUpLine(roundText_, getFont(), 500.0f, textf(_("Round: %lld"), 1LL).c_str());
    setUpLine(pointsText_, getFont(), 530.0f, textf(_("Points: %lld"), 0LL).c_str());
    setUpLine(healthLabel_, getFont(), 560.0f, _("Health"));
    setBounds(0.0f, 490.0f, 270.0f, 600.0f);
}

void HealthHUD::draw()
{
    const Player* player = Player::currentPlayer;
    if (!player)
        return;
    RenderWindowUser* window = RenderWindowUser::instance();
    const sf::Color white(255, 255, 255, fade(255.0f));
    // A language change resets both cached values, so the numbered lines are written again in the
    // new language on this frame.
    if (shownLanguage_ != Translation::changes())
    {
        shownLanguage_ = Translation::changes();
        shownRound_ = -1;
        shownPoints_ = INT64_MIN;
        healthLabel_.setString(utf8(_("Health")));
    }

    // Without a round counter the panel shows round 1.
    const std::int64_t round = RoundCounter::current ? RoundCounter::current->getRound() : 1;
    if (round != shownRound_)
    {
        shownRound_ = round;
        roundText_.setString(utf8(textf(_("Round: %lld"), static_cast<long long>(round))));
    }
    roundText_.setFillColor(white);
    window->drawInScreenSpace(&roundText_);

    if (player->getPoints() != shownPoints_)
    {
        shownPoints_ = player->getPoints();
        pointsText_.setString(utf8(textf(_("Points: %lld"), static_cast<long long>(shownPoints_))));
    }
    pointsText_.setFillColor(white);
    window->drawInScreenSpace(&pointsText_);

    healthLabel_.setFillColor(white);
    window->drawInScreenSpace(&healthLabel_);

    // The grey background spans the full width; the coloured bar is drawn over it from the same
    // corner.
    const sf::RectangleShape background =
        bar({BAR_LEFT, BAR_TOP}, {BAR_WIDTH, BAR_HEIGHT}, sf::Color(128, 128, 128, fade(80.0f)),
            sf::Color(0, 0, 0, fade(80.0f)));
    window->drawInScreenSpace(&background);
    const float h = player->getHealthFraction();
    const sf::RectangleShape health = bar({BAR_LEFT, BAR_TOP}, {barLength(h), BAR_HEIGHT},
                                          barColour(h, getAlpha()), sf::Color(0, 0, 0, fade(255.0f)));
    window->drawInScreenSpace(&health);
}
