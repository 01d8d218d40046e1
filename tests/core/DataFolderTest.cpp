/*
 * Tests the shared DataFolder, which picks where the game's data lives. locate walks candidate
 * places in order, resolve maps data names into the chosen folder, and standardPlaces builds the
 * default list from the environment and the program's location. Each test works in a scratch
 * folder unique to the process. forget clears the singleton before and after each test, since its
 * choice would otherwise carry over.
 */
#include "core/DataFolder.hpp"
#include "support/ThrownMessage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// substr(5) strips 'data/', so a place's folder holds maps/level.svg and xml/defs.xml directly.
const std::vector<std::string> REQUIRED = {"data/maps/level.svg", "data/xml/defs.xml"};

/// Three candidate folders under a scratch folder: "full" holds every required file, "partial" only the
/// first, "absent" does not exist.
class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps separate runs from sharing one scratch folder.
        scratch_ = fs::temp_directory_path() / ("rotmarch-datafolder-" + std::to_string(::getpid()));
        for (const std::string& name : REQUIRED)
            write(scratch_ / "full" / name.substr(5));
        write(scratch_ / "partial" / REQUIRED[0].substr(5));
        folder_->forget();
    }
    void TearDown() override
    {
        folder_->forget();
        fs::remove_all(scratch_);
    }

    static void write(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    // The label is the bare name, which is what the error message lists.
    DataFolder::Place place(const std::string& name) const { return {name, scratch_ / name}; }

    DataFolder* folder_ = DataFolder::instance();
    fs::path scratch_;
};

struct LocateCase
{
    const char* name;
    std::vector<const char*> places;
    const char* chosen;
};
} // namespace

TEST_F(DataFolderTest, TheFirstPlaceHoldingEveryRequiredFileWins)
{
    const LocateCase cases[] = {
        {"only place", {"full"}, "full"},
        {"missing folder skipped", {"absent", "full"}, "full"},
        {"a folder lacking one file is skipped", {"partial", "full"}, "full"},
        {"first of two full ones", {"full", "partial", "full2"}, "full"},
    };
    // A second full place, for the case where two qualify and the earlier one must win.
    for (const std::string& name : REQUIRED)
        write(scratch_ / "full2" / name.substr(5));
    for (const LocateCase& c : cases)
    {
        std::vector<DataFolder::Place> places;
        for (const char* p : c.places)
            places.push_back(place(p));
        // Forgotten each time so that locate chooses afresh.
        folder_->forget();
        folder_->locate(places, REQUIRED);
        EXPECT_TRUE(folder_->isLocated()) << c.name;
        EXPECT_EQ(folder_->folder(), scratch_ / c.chosen) << c.name;
    }
}

TEST_F(DataFolderTest, WithNoWholePlaceTheFirstThatExistsIsUsed)
{
    // Its loaders then name the file that is missing.
    fs::create_directories(scratch_ / "empty");
    // 'empty before partial' picks empty: the fallback takes the first folder that exists, not the
    // one holding the most files.
    const LocateCase cases[] = {
        {"partial before empty", {"absent", "partial", "empty"}, "partial"},
        {"empty before partial", {"empty", "partial"}, "empty"},
    };
    for (const LocateCase& c : cases)
    {
        std::vector<DataFolder::Place> places;
        for (const char* p : c.places)
            places.push_back(place(p));
        folder_->forget();
        folder_->locate(places, REQUIRED);
        EXPECT_TRUE(folder_->isLocated()) << c.name;
        EXPECT_EQ(folder_->folder(), scratch_ / c.chosen) << c.name;
    }
    // A file where a folder should be is no place.
    write(scratch_ / "file");
    folder_->forget();
    // A plain file fails as a folder, so the next real folder is taken.
    folder_->locate({place("file"), place("partial")}, REQUIRED);
    EXPECT_EQ(folder_->folder(), scratch_ / "partial");
}

TEST_F(DataFolderTest, NoPlaceThatExistsNamesEveryPlaceAndTheEnvironment)
{
    write(scratch_ / "file");
    const std::string message =
        thrownMessage([&] { folder_->locate({place("absent"), place("file")}, REQUIRED); });
    // The file is reported as "no such folder", just like the missing one, and each place appears
    // by its label.
    EXPECT_EQ(message, "Could not find the game data; looked in absent (no such folder), file (no such folder); "
                       "set $ROTMARCH_DATA to the folder that holds it");
    // A failed locate leaves nothing chosen.
    EXPECT_FALSE(folder_->isLocated());
}

TEST_F(DataFolderTest, OnlyDataNamesAreReadFromTheLocatedFolder)
{
    // Until a folder is located every name reads as written, as from a checkout.
    EXPECT_EQ(folder_->resolve("data/xml/defs.xml"), "data/xml/defs.xml");

    folder_->locate({place("full")}, REQUIRED);
    const std::string root = (scratch_ / "full").string();
    // Only the leading 'data/' is replaced by the located root; a '..' in the rest is kept as
    // written.
    EXPECT_EQ(folder_->resolve("data/xml/defs.xml"), root + "/xml/defs.xml");
    EXPECT_EQ(folder_->resolve("data/images/textures/../wood.png"), root + "/images/textures/../wood.png");
    // Absolute paths, other relative paths, names that merely start with 'data', the bare word and
    // a './data/' spelling all pass through unchanged.
    for (const char* other : {"/tmp/level.svg", "my/level.svg", "database/x.xml", "data", "./data/xml/defs.xml"})
        EXPECT_EQ(folder_->resolve(other), other) << other;
}

TEST_F(DataFolderTest, ReadsFromTheWorkingDirectoryWhenItsDataFolderIsChosen)
{
    // ./data is given relative: every data name then reads exactly as before.
    folder_->locate({{"./data", "data"}}, {"data/xml/weapons.xml"});
    EXPECT_EQ(folder_->resolve("data/xml/weapons.xml"), "data/xml/weapons.xml");
}

TEST_F(DataFolderTest, StandardPlacesAreTheEnvironmentThenTheWorkingDirectoryThenTheBuildsThenTheInstalledFolder)
{
    // The variable is saved and restored at the end so later tests see the environment unchanged.
    const char* saved = std::getenv(DataFolder::ENVIRONMENT);
    const std::string before = saved ? saved : "";

    ::setenv(DataFolder::ENVIRONMENT, "/somewhere/data", 1);
    std::vector<DataFolder::Place> places = DataFolder::standardPlaces();
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0].label, "$ROTMARCH_DATA=/somewhere/data");
    EXPECT_EQ(places[0].path, "/somewhere/data");
    EXPECT_EQ(places[1].path, "data");
    // The test program lives in the build folder, beside the build's data; the installed layout would be
    // <build>/../share/rotmarch.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(places[2].path, program.parent_path() / "data");
    EXPECT_EQ(places[2].label, places[2].path.string());
    EXPECT_EQ(places[3].path, program.parent_path().parent_path() / "share" / "rotmarch");

    ::setenv(DataFolder::ENVIRONMENT, "", 1);
    places = DataFolder::standardPlaces();
    // A set but empty variable drops the first place, leaving three, led by ./data.
    ASSERT_EQ(places.size(), 3u) << "an empty variable counts as unset";
    EXPECT_EQ(places[0].label, "./data");

    if (saved)
        ::setenv(DataFolder::ENVIRONMENT, before.c_str(), 1);
    else
        ::unsetenv(DataFolder::ENVIRONMENT);
}
