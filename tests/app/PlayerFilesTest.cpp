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

    PlayerFiles::load();
    EXPECT_EQ(SettingsStore::instance()->path(), folders.settingsFile());
    EXPECT_TRUE(SettingsStore::instance()->settings().fullscreen);
    EXPECT_EQ(RecordsStore::instance()->path(), folders.recordsFile());
    ASSERT_NE(RecordsStore::instance()->find("cellar"), nullptr);
    EXPECT_EQ(RecordsStore::instance()->find("cellar")->bestRound, 6);
}
