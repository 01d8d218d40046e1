#include "app/LevelInstaller.hpp"

#include "core/Exception.hpp"
#include "prefs/ContentHash.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string messageOf(const std::string& level, const std::string& folder)
{
    try
    {
        LevelInstaller::install(level, folder);
    }
    catch (const Exception& error)
    {
        return error.getMessage();
    }
    return "";
}
} // namespace

// The checker decides: a level that plays is copied whole into the player's maps folder; one with errors, or
// that is no level, is refused with the reason and nothing is written.
TEST(LevelInstallerTest, InstallsALevelThatPlaysAndRefusesOneWithErrors)
{
    const fs::path folder =
        fs::temp_directory_path() / ("rotmarch-install-" + std::to_string(getpid())) / "maps";
    fs::remove_all(folder.parent_path());

    const std::string shipped = "data/maps/warehouse.svg";
    const std::string said = LevelInstaller::install(shipped, folder.string());
    EXPECT_NE(said.find("as " + (folder / "warehouse.svg").string()), std::string::npos) << said;
    EXPECT_EQ(ContentHash::ofFile((folder / "warehouse.svg").string()), ContentHash::ofFile(shipped));

    struct Case
    {
        const char* level;
        const char* says;
    };
    const std::string notes = (folder.parent_path() / "notes.txt").string();
    std::ofstream(notes) << "not a level";
    const Case cases[] = {
        {"tests/tools/fixtures/gated_room.svg",
         "has errors, so it was not installed (rotmarch-mapcheck tests/tools/fixtures/gated_room.svg tells "
         "all):\n"
         "  tests/tools/fixtures/gated_room.svg:31: error: 'pickup_lmg_walled_in'"},
        {"tests/tools/fixtures/broken_map.svg", "has errors, so it was not installed"},
        {"tests/tools/fixtures/no_such_level.svg", "the file cannot be read"},
        {notes.c_str(), "a level is an .svg file"},
    };
    // The messages name the fixtures as a player would, from the checkout's root.
    const fs::path buildFolder = fs::current_path();
    fs::current_path(ROTMARCH_SOURCE_DIR);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        EXPECT_NE(messageOf(c.level, folder.string()).find(c.says), std::string::npos)
            << messageOf(c.level, folder.string());
        EXPECT_FALSE(fs::exists(folder / fs::path(c.level).filename()));
    }
    fs::current_path(buildFolder);
    EXPECT_NE(messageOf(shipped, "").find("no home folder"), std::string::npos);
    fs::remove_all(folder.parent_path());
}
