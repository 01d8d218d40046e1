/*
 * Writes a settings file and a records file into the folders that ScopedPlayerFolders sets up,
 * then checks that PlayerFiles::load finds both at those paths and parses them, reading the
 * fullscreen flag and the cellar level's best round.
 */
#include "app/PlayerFiles.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"
#include "support/ScopedPlayerFolders.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(PlayerFilesTest, TheGameReadsBothFilesFromTheXdgFolders)
{
    ScopedPlayerFolders folders;
    std::filesystem::create_directories(std::filesystem::path(folders.settingsFile()).parent_path());
    std::filesystem::create_directories(std::filesystem::path(folders.recordsFile()).parent_path());
    std::ofstream(folders.settingsFile()) << "fullscreen = true\n";
    std::ofstream(folders.recordsFile()) << "[cellar]\nbest_round = 6\n";

    const PlayerFiles files = PlayerFiles::load();
    EXPECT_EQ(files.settings.path(), folders.settingsFile());
    EXPECT_TRUE(files.settings.settings().fullscreen);
    EXPECT_EQ(files.records.path(), folders.recordsFile());
    // The ASSERT ends the test before the next line dereferences a missing record.
    ASSERT_NE(files.records.find("cellar"), nullptr);
    EXPECT_EQ(files.records.find("cellar")->bestRound, 6);
}
