#include "hud/GameOverNotice.hpp"

#include "core/FontManager.hpp"
#include "core/RenderWindowUser.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "hud/HudFont.hpp"
#include "hud/TextCentring.hpp"
#include "objects/DrawDepth.hpp"

namespace
{
/// Seconds of each stage of the fade-in; stage 6 and later have none.
constexpr float STAGE_LENGTHS[] = {0.0f, 1.0f, 0.5f, 1.0f, 1.5f, 1.0f};
constexpr std::uint32_t LAST_TIMED_STAGE = 5;
} // namespace

GameOverNotice::GameOverNotice() : Object("") {}

std::string GameOverNotice::survivalText(std::uint32_t rounds)
{
    return "You Survived " + std::to_string(rounds) + (rounds == 1 ? " Round" : " Rounds");
}

void GameOverNotice::setUpText(sf::Text& text, unsigned size, float y, const std::string& value)
{
    text.setFont(*font);
    text.setCharacterSize(size);
    text.setPosition(400.0f, y);
    text.setString(value);
    text.setFillColor(sf::Color(255, 255, 255, 0));
    centreText(text);
}

void GameOverNotice::load()
{
    font = FontManager::instance()->get(HUD_FONT_FILE);
    setUpText(title, 60, 200.0f, "Game Over");
    // Without a counter the game cannot have gone past its first round.
    const std::uint32_t rounds = RoundCounter::current ? RoundCounter::current->getRound() : 1;
    setUpText(roundsText, 30, 300.0f, survivalText(rounds));
    setUpText(hint, 20, 400.0f, "Press F5 to restart");
    setDepth(DrawDepth::HUD);
}

void GameOverNotice::tick()
{
    if (stageTimer.isExpired())
    {
        if (stage < UINT32_MAX)
            ++stage;
        if (stage <= LAST_TIMED_STAGE)
            stageTimer.start(STAGE_LENGTHS[stage]);
    }
    const sf::Color colour(255, 255, 255, static_cast<sf::Uint8>(255.0f * stageTimer.getProgress()));
    if (stage == 1)
        title.setFillColor(colour);
    else if (stage == 3)
        roundsText.setFillColor(colour);
    else if (stage == 5)
        hint.setFillColor(colour);
    stageTimer.update(TIMER_STEP);
}

void GameOverNotice::draw()
{
    RenderWindowUser* window = RenderWindowUser::instance();
    window->drawInScreenSpace(&title);
    window->drawInScreenSpace(&roundsText);
    window->drawInScreenSpace(&hint);
}
