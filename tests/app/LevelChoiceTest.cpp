#include "app/LevelChoice.hpp"
#include "core/DataFolder.hpp"
#include "game/level/LevelLoader.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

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

TEST(LevelChoiceTest, TheSettingsLevelMayBeADataNameReadFromTheDataFolder)
{
    // As the level menu keeps it, with the data folder somewhere other than the working directory.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rotmarch-level-choice-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "maps");
    std::ofstream(folder / "maps" / "elsewhere.svg") << "<svg/>";
    DataFolder::instance()->forget();
    DataFolder::instance()->locate({{"scratch", folder}}, {});
    Settings settings;
    settings.level = "data/maps/elsewhere.svg";
    testing::internal::CaptureStdout();
    const std::string chosen = LevelChoice::choose(GameOptions{}, settings);
    const std::string printed = testing::internal::GetCapturedStdout();
    DataFolder::instance()->forget();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(chosen, "data/maps/elsewhere.svg");
    EXPECT_EQ(printed, "");
}
