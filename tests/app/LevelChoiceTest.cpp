/*
 * Checks the order in which LevelChoice::choose picks a level file: the --level option first, then
 * the level saved in the settings, then LEVEL_FILE. Stdout is captured around each call because a
 * saved level that is missing, or that names a folder, must print exactly one warning naming both
 * it and the fallback, while every other case prints nothing.
 */
#include "app/LevelChoice.hpp"
#include "game/level/LevelLoader.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(LevelChoiceTest, CommandLineThenSettingsThenTheDefaultLevel)
{
    const std::string chosen = GameHarness::writeFile("level-choice-chosen.svg", "<svg/>");
    const std::string saved = GameHarness::writeFile("level-choice-saved.svg", "<svg/>");
    struct Case
    {
        const char* name;
        std::optional<std::string> option;
        std::string setting;
        std::string expected;
        bool warns;
    };
    // An empty setting counts as nothing chosen and gives the default with no warning.
    const Case cases[] = {
        {"nothing chosen", std::nullopt, "", LEVEL_FILE, false},
        {"the settings' level", std::nullopt, saved, saved, false},
        {"the command line over the settings", chosen, saved, chosen, false},
        {"the settings' level is gone", std::nullopt, "data/maps/deleted.svg", LEVEL_FILE, true},
        {"the settings name a folder", std::nullopt, "data/maps", LEVEL_FILE, true},
    };
    for (const Case& c : cases)
    {
        GameOptions options;
        options.levelFile = c.option;
        Settings settings;
        settings.level = c.setting;
        // Capturing per case stops one case's warning from being counted against the next case.
        testing::internal::CaptureStdout();
        EXPECT_EQ(LevelChoice::choose(options, settings), c.expected) << c.name;
        const std::string printed = testing::internal::GetCapturedStdout();
        if (c.warns)
            EXPECT_EQ(printed, "Warning: the level file " + c.setting + " chosen in the settings is not there; "
                               "playing " + LEVEL_FILE + "\n") << c.name;
        else
            EXPECT_EQ(printed, "") << c.name;
    }
}
