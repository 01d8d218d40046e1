/*
 * Checks that every HUD text, once translated, fits the space it is drawn in for each language in
 * LANGUAGES. Fixed lines are measured in the HUD font at their own size against the room next to
 * them. Prompts are shown through the live Message of a building sandbox and must stay on screen
 * and centred. TearDown returns to English so later tests see untranslated text.
 */
#include "core/FontManager.hpp"
#include "core/Gettext.hpp"
#include "core/Translation.hpp"
#include "hud/GameOverNotice.hpp"
#include "hud/HintLine.hpp"
#include "hud/HudFont.hpp"
#include "hud/Message.hpp"
#include "hud/RoundBanner.hpp"
#include "support/BuildingSandbox.hpp"
#include "support/ScopedTestWindow.hpp"

#include <SFML/Graphics/Text.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
constexpr const char* LANGUAGES[] = {"en", "de", "fr", "es"};
constexpr float SCREEN_WIDTH = 800.0f;
constexpr float SCREEN_MIDDLE = 400.0f;
/// The health label stands left of the health bar.
constexpr float HEALTH_LABEL_LEFT = 20.0f;
constexpr float HEALTH_BAR_LEFT = 75.0f;
// A line of the health panel has 270 - 20 = 250 pixels of room, and the Health label has 75 - 20 =
// 55 pixels before the bar starts.
constexpr float HUD_PANEL_RIGHT = 270.0f;
constexpr unsigned HUD_TEXT_SIZE = 14;
constexpr unsigned HINT_TEXT_SIZE = 18;
constexpr float HINT_BACKING_MARGIN = 10.0f;

/// The pattern's %s filled in order, as the player's prompts are.
std::string filled(const char* pattern, const char* first, const char* second = "")
{
    // Each value replaces only the first %s still in the text; when no %s is left the text is
    // unchanged.
    std::string text = pattern;
    for (const char* value : {first, second})
    {
        const std::size_t at = text.find("%s");
        if (at != std::string::npos)
            text.replace(at, 2, value);
    }
    return text;
}

float widthOf(const std::string& value, unsigned size)
{
    // Width of the local bounds of an sf::Text in the HUD font at the given size.
    const sf::Text text(utf8(value), *FontManager::instance()->get(HUD_FONT_FILE), size);
    return text.getLocalBounds().width;
}

class HudTextFitTest : public ::testing::Test
{
protected:
    // Goes back to English after each test, so a translated language does not carry over into
    // later tests.
    void TearDown() override { Translation::choose("en"); }
    ScopedTestWindow window_;
};

TEST_F(HudTextFitTest, PromptsStayCentredOnTheScreenInEveryLanguage)
{
    BuildingSandbox building;
    // The player stands beside a door, so after one update a Message exists.
    building.door(350.0f, 250.0f, 100.0f, 100.0f);
    building.player(310.0f, 300.0f);
    building.harness.frame();
    ASSERT_NE(Message::current, nullptr);
    for (const char* language : LANGUAGES)
    {
        Translation::start(language);
        // The longest weapon name and costs of five digits.
        const std::string prompts[] = {
            _("Press F to repair window"),
            filled(_("Press F to open door [Cost: %s]"), "10000"),
            filled(_("Press F to buy more ammo for %s [Cost: %s]"), "shotgun", "10000"),
            filled(_("Press F to buy %s [Cost: %s]"), "shotgun", "10000"),
        };
        for (const std::string& prompt : prompts)
        {
            Message::current->show(prompt);
            const sf::FloatRect bounds = Message::current->getText().getGlobalBounds();
            EXPECT_GE(bounds.left, 0.0f) << language << ": " << prompt;
            EXPECT_LE(bounds.left + bounds.width, SCREEN_WIDTH) << language << ": " << prompt;
            // The middle of the text must be within one pixel of x 400.
            EXPECT_NEAR(bounds.left + bounds.width / 2.0f, SCREEN_MIDDLE, 1.0f) << language << ": " << prompt;
        }
    }
}

TEST_F(HudTextFitTest, HudLinesAndTheGameOverNoticeFitTheirPlacesInEveryLanguage)
{
    struct Line
    {
        std::string text;
        unsigned size;
        float room;
    };
    for (const char* language : LANGUAGES)
    {
        Translation::start(language);
        const Line lines[] = {
            {textf(_("Round: %lld"), 9999LL), HUD_TEXT_SIZE, HUD_PANEL_RIGHT - HEALTH_LABEL_LEFT},
            {textf(_("Points: %lld"), 9999999LL), HUD_TEXT_SIZE, HUD_PANEL_RIGHT - HEALTH_LABEL_LEFT},
            {_("Health"), HUD_TEXT_SIZE, HEALTH_BAR_LEFT - HEALTH_LABEL_LEFT},
            {_("Game Over"), 60, SCREEN_WIDTH},
            {GameOverNotice::survivalText(999), 30, SCREEN_WIDTH},
            {_("Press F5 to restart"), 20, SCREEN_WIDTH},
            {GameOverNotice::recordText(999, false), 16, SCREEN_WIDTH},
            {GameOverNotice::recordText(0, true), 16, SCREEN_WIDTH},
            {GameOverNotice::statsText(99999, 9999999, 35999.0), 16, SCREEN_WIDTH},
            {RoundBanner::text(999), 56, SCREEN_WIDTH},
        };
        for (const Line& line : lines)
            EXPECT_LE(widthOf(line.text, line.size), line.room) << language << ": \"" << line.text << "\"";
        // The first-game hints stand on a backing a little wider than the line.
        for (int hint = 0; hint < HintLine::HINT_COUNT; ++hint)
        {
            const std::string text = _(HintLine::text(static_cast<HintLine::Hint>(hint)));
            // A hint has 800 - 2 * 10 = 780 pixels of room.
            EXPECT_LE(widthOf(text, HINT_TEXT_SIZE), SCREEN_WIDTH - 2.0f * HINT_BACKING_MARGIN)
                << language << ": \"" << text << "\"";
        }
    }
}
} // namespace
