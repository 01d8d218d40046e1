/*
 * Shows "Round N" in red with a black outline, high on the screen, each time the round counter
 * reports a new round above zero. tick polls the counter every step: a new round restarts the
 * shown time, and otherwise the time grows by one timer step until it reaches SHOWN_SECONDS. The
 * opacity comes from opacityAfter of that time and scales the alpha of both colours. draw skips
 * the text once it has fully faded.
 */
#include "hud/RoundBanner.hpp"

#include "core/FontManager.hpp"
#include "core/Gettext.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/Timer.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "hud/HudFont.hpp"
#include "hud/ScaledAlpha.hpp"
#include "hud/TextCentring.hpp"
#include "objects/DrawDepth.hpp"

#include <algorithm>

namespace
{
constexpr unsigned BANNER_TEXT_SIZE = 56;
/// Well above the player, who stands near the middle of the 800 by 600 screen.
constexpr float BANNER_Y = 120.0f;
constexpr float OUTLINE = 3.0f;
} // namespace

RoundBanner::RoundBanner() : Object("") {}

std::string RoundBanner::text(std::uint32_t round) { return textf(_("Round %u"), static_cast<unsigned>(round)); }

// With 2 s shown and a share of 0.5, the hold is 1 s; at 1.5 s the opacity is 1 - 0.5 / 1 = 0.5,
// and from 2 s on it is 0.
float RoundBanner::opacityAfter(float seconds)
{
    const float hold = SHOWN_SECONDS * HOLD_SHARE;
    if (seconds <= hold)
        return 1.0f;
    return std::clamp(1.0f - (seconds - hold) / (SHOWN_SECONDS - hold), 0.0f, 1.0f);
}

void RoundBanner::load()
{
    text_.setFont(*FontManager::instance()->get(HUD_FONT_FILE));
    text_.setCharacterSize(BANNER_TEXT_SIZE);
    text_.setOutlineThickness(OUTLINE);
    text_.setPosition(400.0f, BANNER_Y);
    setDepth(DrawDepth::HUD);
}

void RoundBanner::tick()
{
    // With no counter the round reads as 0, which never restarts the banner, so a banner already
    // showing fades out as usual.
    const std::uint32_t round = RoundCounter::current ? RoundCounter::current->getRound() : 0;
    if (round != round_ && round > 0)
    {
        round_ = round;
        // shownFor_ starts at SHOWN_SECONDS, so nothing shows before the first round.
        shownFor_ = 0.0f;
        text_.setString(utf8(text(round)));
        centreText(text_);
    }
    else if (shownFor_ < SHOWN_SECONDS)
    {
        shownFor_ += TIMER_STEP;
    }
    const float opacity = getOpacity();
    text_.setFillColor(sf::Color(230, 40, 30, scaledAlpha(255.0f, opacity)));
    text_.setOutlineColor(sf::Color(0, 0, 0, scaledAlpha(200.0f, opacity)));
}

void RoundBanner::draw()
{
    if (getOpacity() > 0.0f)
        RenderWindowUser::instance()->drawInScreenSpace(&text_);
}
