/*
 * Checks that every menu page, painted in each language, keeps its texts inside its panel, clear
 * of each other and clear of thin bars, and that the pseudo language marks every worded text as
 * translated. Each page is built fresh by its factory after the language is started, and is drawn
 * with a MenuPainter whose output goes into the fixture's PaintLog. The first box in that log is
 * taken as the panel. SetUp seeds records for three level names so that the records and level
 * pages have rows to lay out. TearDown detaches the log and switches back to English, so later
 * tests neither write into a destroyed fixture nor inherit a language.
 */
#include "core/Camera.hpp"
#include "core/Translation.hpp"
#include "menus/ControlsScreen.hpp"
#include "menus/LevelCatalogue.hpp"
#include "menus/LevelScreen.hpp"
#include "menus/MenuPainter.hpp"
#include "menus/NewGameScreen.hpp"
#include "menus/PauseScreen.hpp"
#include "menus/RecordsScreen.hpp"
#include "menus/SettingsScreen.hpp"
#include "prefs/RecordsStore.hpp"
#include "support/ScopedPlayerFolders.hpp"
#include "support/ScopedTestWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The fit test paints every page once in each of these; the pseudo language is swept by the other
// test.
constexpr const char* LANGUAGES[] = {"en", "de", "fr", "es"};
/// Volume bars and the like: texts must not run into them.
constexpr float BAR_HEIGHT_AT_MOST = 14.0f;
/// Anti-aliased edges of neighbours may share a pixel.
constexpr float TOUCHING = 1.0f;

// The name only labels failure messages; make builds a new screen on every paint, so no page
// reuses state from an earlier language.
struct Page
{
    const char* name;
    std::function<std::unique_ptr<MenuScreen>()> make;
};

/// Every page of the pause menu, the level and records pages with rows to show.
std::vector<Page> pages()
{
    return {
        {"pause", [] { return std::make_unique<PauseScreen>(); }},
        {"settings", [] { return std::make_unique<SettingsScreen>(); }},
        {"new game", [] { return std::make_unique<NewGameScreen>(); }},
        {"controls", [] { return std::make_unique<ControlsScreen>(); }},
        {"records", [] { return std::make_unique<RecordsScreen>(); }},
        {"level",
         [] { return std::make_unique<LevelScreen>(LevelCatalogue::find("data/maps/test_map.svg"), ""); }},
        {"level, playing another",
         []
         {
             // The same level as the page above, but with a non-empty second path, so the page is
             // painted with that argument set as well.
             return std::make_unique<LevelScreen>(LevelCatalogue::find("data/maps/test_map.svg"),
                                                  "data/maps/somewhere_else.svg");
         }},
    };
}

class TextFitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Camera::instance()->fitToWindow();
        // The third name is a long string, so row widths on the records and level pages get
        // stretched.
        for (const char* level : {"test_map", "alpha", "a_level_with_a_long_name"})
            RecordsStore::instance()->addGame(level, {12, 345, 67890, 3723.0});
        // All MenuPainter output lands in log_ from here until TearDown sets it back to null.
        MenuPainter::setLog(&log_);
    }
    void TearDown() override
    {
        MenuPainter::setLog(nullptr);
        Translation::choose("en");
    }

    /// The page as drawn in the language.
    const PaintLog& paint(const Page& page, const char* language)
    {
        // The language starts before the screen is made, and the log is cleared only afterwards,
        // so anything logged during construction is dropped and only draw's output is returned.
        Translation::start(language);
        const std::unique_ptr<MenuScreen> screen = page.make();
        log_ = {};
        screen->draw(MenuPainter());
        // The reference points at log_ itself, so the next paint overwrites what it shows.
        return log_;
    }

    ScopedTestWindow window_;
    ScopedPlayerFolders folders_;
    PaintLog log_;
};

// Edges are inclusive: a text flush with a panel edge still counts as inside.
bool inside(const sf::FloatRect& inner, const sf::FloatRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// Both sides of the intersection must exceed TOUCHING; for example, a shared strip of 1.0 by 20
// passes as touching, while 1.5 by 20 is an overlap.
bool overlap(const sf::FloatRect& a, const sf::FloatRect& b)
{
    sf::FloatRect shared;
    return a.intersects(b, shared) && shared.width > TOUCHING && shared.height > TOUCHING;
}

TEST_F(TextFitTest, EveryTextOfEveryPageFitsItsPanelAndTouchesNoOtherInEveryLanguage)
{
    for (const char* language : LANGUAGES)
        for (const Page& page : pages())
        {
            const PaintLog& drawn = paint(page, language);
            const std::string where = std::string(language) + ", " + page.name + ": ";
            ASSERT_FALSE(drawn.boxes.empty()) << where << "no panel";
            ASSERT_GT(drawn.texts.size(), 1u) << where << "no texts";
            // The panel is taken to be the first box drawn; the later boxes are what the bar check
            // below looks at.
            const sf::FloatRect panel = drawn.boxes.front();
            for (std::size_t i = 0; i < drawn.texts.size(); ++i)
            {
                const PaintLog::Text& text = drawn.texts[i];
                EXPECT_TRUE(inside(text.bounds, panel))
                    << where << "\"" << text.value << "\" leaves the panel";
                // j starts after i, so each pair of texts is compared once.
                for (std::size_t j = i + 1; j < drawn.texts.size(); ++j)
                    EXPECT_FALSE(overlap(text.bounds, drawn.texts[j].bounds))
                        << where << "\"" << text.value << "\" runs into \"" << drawn.texts[j].value << "\"";
                for (const sf::FloatRect& box : drawn.boxes)
                {
                    // Only boxes no taller than BAR_HEIGHT_AT_MOST count as bars; taller boxes
                    // such as the panel are meant to hold texts.
                    if (box.height <= BAR_HEIGHT_AT_MOST)
                    {
                        EXPECT_FALSE(overlap(text.bounds, box))
                            << where << "\"" << text.value << "\" runs into a bar";
                    }
                }
            }
        }
}

TEST_F(TextFitTest, InThePseudoLanguageEveryWordedTextIsTranslated)
{
    // Level names come from the data and the records, keys by their letters (W A S D, F5): neither is
    // the game's text.
    std::vector<std::string> ownNames;
    for (const ShippedLevel& level : LevelCatalogue::find("data/maps/test_map.svg"))
        ownNames.push_back(level.name);
    const auto isOwnName = [&](const std::string& text)
    {
        // rfind at position 0 is a prefix test, so any text starting with the seeded long name
        // counts as a name.
        return std::find(ownNames.begin(), ownNames.end(), text) != ownNames.end() ||
               RecordsStore::instance()->find(text) || text.rfind("a_level_with", 0) == 0;
    };
    for (const Page& page : pages())
        for (const PaintLog::Text& text : paint(page, "pseudo").texts)
        {
            // A text counts as worded if it has at least one lowercase ASCII letter; digit-only
            // texts and upper-case key labels such as "F5" are skipped.
            const bool worded = std::any_of(text.value.begin(), text.value.end(),
                                            [](char c) { return c >= 'a' && c <= 'z'; });
            if (!worded || isOwnName(text.value))
                continue;
            // The pseudo language's marker is a '['; a worded text without one came out
            // untranslated.
            EXPECT_NE(text.value.find('['), std::string::npos)
                << page.name << ": \"" << text.value << "\" is not translated";
        }
}
} // namespace
