/*
 * Builds the game-over texts and fades them in. load fetches the font and lays out the title, the
 * rounds line and the restart hint, plus any record and stats lines set earlier. tick then walks
 * stage_ through STAGE_LENGTHS, each stage timed by stageTimer_. It fades the title in stage 1,
 * the rounds line in stage 3 and the hint in stage 5, with stages 2 and 4 as pauses. After stage
 * 5, and once a record line has text, recordFade_ fades the record and stats lines together. draw
 * submits all five texts every frame.
 */
#include "hud/GameOverNotice.hpp"

#include "core/FontManager.hpp"
#include "core/Gettext.hpp"
#include "core/RenderWindowUser.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "hud/HudFont.hpp"
#include "hud/TextCentring.hpp"
#include "objects/DrawDepth.hpp"

namespace
{
/// Seconds of each stage of the fade-in; stage 6 and later have none.
constexpr float STAGE_LENGTHS[] = {0.0f, 1.0f, 0.5f, 1.0f, 1.5f, 1.0f};
// Index of the last entry of STAGE_LENGTHS; tick uses it both to stop restarting the stage timer
// and to let the record lines begin fading.
constexpr std::uint32_t LAST_TIMED_STAGE = 5;
constexpr float RECORD_FADE_SECONDS = 1.0f;
constexpr unsigned RECORD_TEXT_SIZE = 16;
constexpr float RECORD_LINE_Y = 445.0f;
constexpr float STATS_LINE_Y = 475.0f;
constexpr int SECONDS_PER_MINUTE = 60;
} // namespace

GameOverNotice::GameOverNotice() : Object("") {}

std::string GameOverNotice::survivalText(std::uint32_t rounds)
{
    return textf(ngettext("You Survived %u Round", "You Survived %u Rounds", rounds),
                 static_cast<unsigned>(rounds));
}

std::string GameOverNotice::recordText(int bestRoundBefore, bool newBest)
{
    return newBest ? _("New best!") : textf(_("Best: Round %d"), bestRoundBefore);
}

std::string GameOverNotice::statsText(int kills, int points, double seconds)
{
    // Zero, negative or non-number seconds show as 0:00, and the fraction is dropped: 247.9
    // seconds gives 4 whole minutes with 7 left over, shown as 4:07.
    const long long whole = seconds > 0.0 ? static_cast<long long>(seconds) : 0;
    const long long rest = whole % SECONDS_PER_MINUTE;
    return textf(_("Kills %d   Points %d   Time %lld:%02lld"), kills, points, whole / SECONDS_PER_MINUTE, rest);
}

void GameOverNotice::setRecordLine(const std::string& text)
{
    // Before load there is no font, so only the string is kept; load lays the line out later with
    // the string it finds.
    if (font_)
        setUpText(record_, RECORD_TEXT_SIZE, RECORD_LINE_Y, utf8(text));
    else
        record_.setString(utf8(text));
}

void GameOverNotice::setStatsLine(const std::string& text)
{
    if (font_)
        setUpText(stats_, RECORD_TEXT_SIZE, STATS_LINE_Y, utf8(text));
    else
        stats_.setString(utf8(text));
}

void GameOverNotice::setUpText(sf::Text& text, unsigned size, float y, const sf::String& value)
{
    text.setFont(*font_);
    text.setCharacterSize(size);
    text.setPosition(400.0f, y);
    text.setString(value);
    // Every line starts fully transparent; tick raises its alpha as its stage runs.
    text.setFillColor(sf::Color(255, 255, 255, 0));
    centreText(text);
}

void GameOverNotice::load()
{
    font_ = FontManager::instance()->get(HUD_FONT_FILE);
    setUpText(title_, 60, 200.0f, utf8(_("Game Over")));
    // Without a counter the game cannot have gone past its first round.
    const std::uint32_t rounds = RoundCounter::current ? RoundCounter::current->getRound() : 1;
    setUpText(roundsText_, 30, 300.0f, utf8(survivalText(rounds)));
    setUpText(hint_, 20, 400.0f, utf8(_("Press F5 to restart")));
    // A line set before the notice entered its scene waits for the font.
    setUpText(record_, RECORD_TEXT_SIZE, RECORD_LINE_Y, record_.getString());
    setUpText(stats_, RECORD_TEXT_SIZE, STATS_LINE_Y, stats_.getString());
    // The record fade is started here, but tick only advances it once the record lines may show,
    // so they still get the full second.
    recordFade_.start(RECORD_FADE_SECONDS);
    setDepth(DrawDepth::HUD);
}

void GameOverNotice::tick()
{
    if (stageTimer_.isExpired())
    {
        // Capped so the counter cannot wrap to 0 and replay the fades.
        if (stage_ < UINT32_MAX)
            ++stage_;
        // STAGE_LENGTHS has six entries, so only stages up to 5 may index it.
        if (stage_ <= LAST_TIMED_STAGE)
            stageTimer_.start(STAGE_LENGTHS[stage_]);
    }
    // Alpha is 255 times the stage timer's progress; a progress of 0.5 gives 127 after truncation.
    const sf::Color colour(255, 255, 255, static_cast<sf::Uint8>(255.0f * stageTimer_.getProgress()));
    if (stage_ == 1)
        title_.setFillColor(colour);
    else if (stage_ == 3)
        roundsText_.setFillColor(colour);
    else if (stage_ == 5)
        hint_.setFillColor(colour);
    stageTimer_.update(TIMER_STEP);
    // The record lines wait until every earlier line has finished and until setRecordLine has
    // given them text.
    if (stage_ > LAST_TIMED_STAGE && !record_.getString().isEmpty())
    {
        const sf::Color colour(255, 255, 255, static_cast<sf::Uint8>(255.0f * recordFade_.getProgress()));
        record_.setFillColor(colour);
        stats_.setFillColor(colour);
        recordFade_.update(TIMER_STEP);
    }
}

void GameOverNotice::draw()
{
    RenderWindowUser* window = RenderWindowUser::instance();
    window->drawInScreenSpace(&title_);
    window->drawInScreenSpace(&roundsText_);
    window->drawInScreenSpace(&hint_);
    window->drawInScreenSpace(&record_);
    window->drawInScreenSpace(&stats_);
}
