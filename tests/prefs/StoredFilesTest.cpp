// The settings and records stores on real files: bad files of every kind, folders that cannot be written.
#include "prefs/PrefsFile.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"
#include "support/ScopedPlayerFolders.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Read in binary so that the bytes compare exactly, including NULs and CR LF.
std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates missing parent folders first, since the stores' folders do not exist in a fresh
// ScopedPlayerFolders.
void writeText(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Splits on newlines; a final line without a newline still counts.
std::vector<std::string> linesOf(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// What the action printed on standard output, line by line.
std::vector<std::string> printedBy(const std::function<void()>& action)
{
    // gtest's internal capture of stdout, where the stores print their warnings.
    testing::internal::CaptureStdout();
    action();
    return linesOf(testing::internal::GetCapturedStdout());
}

// Uses symlink_status, so a link pointing at itself or at nothing still counts as standing there.
bool standsAt(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool isRoot() { return geteuid() == 0; }

// The change that SETTINGS applies and checks for.
Settings someSettings()
{
    Settings settings;
    settings.masterVolume = 0.3f;
    settings.fullscreen = true;
    settings.level = "data/maps/other.svg";
    return settings;
}

/// One store as the bad-file cases drive it.
struct StoreUnderTest
{
    const char* what;
    std::function<std::string(const ScopedPlayerFolders&)> path;
    std::function<void(const std::string&)> load;
    /// A change that is saved at once.
    std::function<void()> change;
    std::function<bool()> holdsChange;
};

// Drives SettingsStore: load points the singleton at the path before loading it.
const StoreUnderTest SETTINGS = {
    "settings",
    [](const ScopedPlayerFolders& folders) { return folders.settingsFile(); },
    [](const std::string& path)
    {
        SettingsStore::instance()->setPath(path);
        SettingsStore::instance()->load();
    },
    // Each call changes something, so that each one is saved.
    []
    {
        Settings next = someSettings();
        // Flipping showFps makes each update differ from what the store holds, so that every call
        // triggers a save.
        next.showFps = !SettingsStore::instance()->settings().showFps;
        SettingsStore::instance()->update(next);
    },
    []
    {
        // showFps is set aside before comparing, because change flips it on every call.
        Settings held = SettingsStore::instance()->settings();
        held.showFps = someSettings().showFps;
        return held == someSettings();
    },
};

// Drives RecordsStore. addGame takes round, kills, points and seconds; the store counts games
// itself.
const StoreUnderTest RECORDS = {
    "records",
    [](const ScopedPlayerFolders& folders) { return folders.recordsFile(); },
    [](const std::string& path)
    {
        RecordsStore::instance()->setPath(path);
        RecordsStore::instance()->load();
    },
    [] { RecordsStore::instance()->addGame("cellar", {4, 30, 900, 61.5}); },
    []
    {
        const LevelRecord* cellar = RecordsStore::instance()->find("cellar");
        // After the "wrong type" case loads cellar as {0,4,0,0,0.0}, this game makes best round
        // max(0,4)=4, kills max(4,30)=30, points 900, games 1 and seconds 61.5, which is the same
        // record a fresh store gives.
        return cellar && *cellar == LevelRecord{4, 30, 900, 1, 61.5};
    },
};

enum class Kept
{
    /// Moved to .bad: nothing in it can be used.
    MOVED,
    /// Copied to .bad: its good keys are still read from it.
    COPIED,
};

struct BadFileCase
{
    const char* name;
    /// Puts the bad thing at the path; text cases write settings or records text.
    std::function<void(const fs::path& path, bool settings)> make;
    /// In the warning, after the path: the reason, or the bad keys.
    const char* settingsSays;
    const char* recordsSays;
    Kept kept;
    /// What the store holds after loading it.
    std::function<bool()> settingsHold;
    std::function<bool()> recordsHold;
};

// Both texts are captured by value, so the lambda outlives this call's arguments.
std::function<void(const fs::path&, bool)> text(std::string settingsText, std::string recordsText)
{
    return [=](const fs::path& path, bool settings) { writeText(path, settings ? settingsText : recordsText); };
}

bool settingsAreDefaults() { return SettingsStore::instance()->settings() == Settings(); }
bool noRecords() { return RecordsStore::instance()->all().empty(); }

// Each case breaks the file in a way the stores must survive: bad text, or something at the path
// that is not a readable regular file.
std::vector<BadFileCase> badFileCases()
{
    std::vector<BadFileCase> cases = {
        {"unparsable", text("master_volume = = 1\n", "[cellar\nbest_round = 3\n"), "is not valid TOML (line 1",
         "is not valid TOML (line 1", Kept::MOVED, settingsAreDefaults, noRecords},
        {"wrong type", text("fullscreen = \"yes\"\nmaster_volume = 0.5\n", "[cellar]\nbest_round = \"nine\"\nmost_kills = 4\n"),
         "has bad values for fullscreen;", "has bad values for cellar.best_round;", Kept::COPIED,
         [] { return !SettingsStore::instance()->settings().fullscreen &&
                     SettingsStore::instance()->settings().masterVolume == 0.5f; },
         [] { return RecordsStore::instance()->all().at("cellar") == LevelRecord{0, 4, 0, 0, 0.0}; }},
        {"out of range", text("master_volume = 7\neffects_volume = -1\nfullscreen = true\n",
                              "[cellar]\nmost_points = -5\nbest_round = 2\n"),
         "has bad values for master_volume, effects_volume;", "has bad values for cellar.most_points;", Kept::COPIED,
         [] { const Settings& s = SettingsStore::instance()->settings();
              // Out of range volumes keep their defaults, while fullscreen, which is valid beside
              // them, is still read.
              return s.fullscreen && s.masterVolume == Settings().masterVolume &&
                     s.effectsVolume == Settings().effectsVolume; },
         [] { return RecordsStore::instance()->all().at("cellar") == LevelRecord{2, 0, 0, 0, 0.0}; }},
        {"empty", text("", ""), "is empty", "is empty", Kept::MOVED, settingsAreDefaults, noRecords},
        {"binary junk", text(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), std::string("\xff\xfe\0\x01junk", 8)),
         "is not valid TOML", "is not valid TOML", Kept::MOVED, settingsAreDefaults, noRecords},
        {"a folder where the file should be",
         [](const fs::path& path, bool) { fs::create_directories(path / "something"); },
         "cannot be read (it is a folder)", "cannot be read (it is a folder)", Kept::MOVED, settingsAreDefaults,
         noRecords},
        {"unreadable (a link to itself)",
         [](const fs::path& path, bool)
         {
             fs::create_directories(path.parent_path());
             // A relative link named after itself resolves to itself, so opening it fails with
             // ELOOP.
             fs::create_symlink(path.filename(), path);
         },
         "cannot be read (Too many levels of symbolic links)", "cannot be read (Too many levels of symbolic links)",
         Kept::MOVED, settingsAreDefaults, noRecords},
        {"a pipe, which must not block the start",
         [](const fs::path& path, bool)
         {
             fs::create_directories(path.parent_path());
             // Opening a FIFO for reading would wait for a writer, so the store must refuse it
             // before reading.
             mkfifo(path.c_str(), 0600);
         },
         "cannot be read (it is not a regular file)", "cannot be read (it is not a regular file)", Kept::MOVED,
         settingsAreDefaults, noRecords},
        {"too large", text(std::string(PrefsFile::MAX_BYTES + 1, '#'), std::string(PrefsFile::MAX_BYTES + 1, '#')),
         "cannot be read (it is larger than", "cannot be read (it is larger than", Kept::MOVED, settingsAreDefaults,
         noRecords},
    };
    // Root reads any file whatever its permissions.
    if (!isRoot())
        cases.push_back({"unreadable (no permission)",
                         [](const fs::path& path, bool settings)
                         {
                             // Writes valid content first, so the only fault is the missing
                             // permission.
                             writeText(path, settings ? "fullscreen = true\n" : "[cellar]\nbest_round = 3\n");
                             fs::permissions(path, fs::perms::none);
                         },
                         "cannot be read (Permission denied)", "cannot be read (Permission denied)", Kept::MOVED,
                         settingsAreDefaults, noRecords});
    return cases;
}
} // namespace

TEST(StoredFilesTest, EachKindOfBadFileGivesDefaultsOneWarningAndABadCopy)
{
    // Each case runs against both stores, each time in fresh folders.
    for (const BadFileCase& c : badFileCases())
        for (const StoreUnderTest* store : {&SETTINGS, &RECORDS})
        {
            SCOPED_TRACE(std::string(c.name) + ", " + store->what);
            ScopedPlayerFolders folders;
            const fs::path path = store->path(folders);
            const bool settings = store == &SETTINGS;
            c.make(path, settings);
            // Only a regular file that can be read has its content saved for comparison. Folders,
            // links, pipes and unreadable files give "".
            const bool isText = fs::is_regular_file(fs::symlink_status(path)) && access(path.c_str(), R_OK) == 0;
            const std::string original = isText ? contentOf(path) : "";

            const std::vector<std::string> lines = printedBy([&] { store->load(path.string()); });
            // Exactly one warning, whatever the fault.
            ASSERT_EQ(lines.size(), 1u);
            const std::string start = "Warning: the " + std::string(store->what) + " file " + path.string() + " ";
            EXPECT_EQ(lines[0].rfind(start, 0), 0u) << lines[0];
            EXPECT_NE(lines[0].find(settings ? c.settingsSays : c.recordsSays), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(path.string() + ".bad"), std::string::npos) << lines[0];
            EXPECT_TRUE(settings ? c.settingsHold() : c.recordsHold());

            const fs::path bad = path.string() + ".bad";
            // The bad copy always exists. The original path remains only when it was copied rather
            // than moved.
            ASSERT_TRUE(standsAt(bad));
            EXPECT_EQ(standsAt(path), c.kept == Kept::COPIED);
            // Skipped when there was no readable content to compare, or when it was empty.
            if (!original.empty())
            {
                EXPECT_EQ(contentOf(bad), original);
            }
            if (c.kept == Kept::COPIED)
            {
                EXPECT_EQ(contentOf(path), original);
            }

            // Play goes on and the next save makes a good file, which the next start reads silently.
            store->change();
            // After a save, a new start must read the written file without printing anything.
            ScopedPlayerFolders::resetStores();
            EXPECT_TRUE(printedBy([&] { store->load(path.string()); }).empty());
            EXPECT_TRUE(store->holdsChange());
        }
}

TEST(StoredFilesTest, SettingsGoToTheFileAndComeBack)
{
    ScopedPlayerFolders folders;
    const std::string path = folders.settingsFile();
    // Missing: defaults, silently, and nothing is created by reading.
    EXPECT_TRUE(printedBy([&] { SETTINGS.load(path); }).empty());
    EXPECT_TRUE(settingsAreDefaults());
    // Loading alone must not create the config folder.
    EXPECT_FALSE(standsAt(folders.configHome()));

    // The first real change creates the folder and the file, silently.
    EXPECT_TRUE(printedBy(SETTINGS.change).empty());
    ASSERT_TRUE(fs::is_regular_file(path));
    ScopedPlayerFolders::resetStores();
    EXPECT_TRUE(printedBy([&] { SETTINGS.load(path); }).empty());
    EXPECT_TRUE(SETTINGS.holdsChange());

    // Unchanged settings are not written again.
    fs::remove(path);
    // The removed file stays absent, which shows an update with unchanged settings writes nothing.
    SettingsStore::instance()->update(SettingsStore::instance()->settings());
    EXPECT_FALSE(standsAt(path));
}

TEST(StoredFilesTest, RecordsAreWrittenAsEachGameEnds)
{
    ScopedPlayerFolders folders;
    const std::string path = folders.recordsFile();
    RECORDS.load(path);
    RecordsStore* records = RecordsStore::instance();
    // addGame returns true only when the round beats the best round. The second game brings more
    // kills but returns false.
    EXPECT_TRUE(records->addGame("cellar", {3, 20, 500, 40.0}));
    EXPECT_FALSE(records->addGame("cellar", {2, 50, 100, 10.5}));
    EXPECT_TRUE(records->addGame("lab", {1, 1, 10, 5.0}));

    ScopedPlayerFolders::resetStores();
    RECORDS.load(path);
    ASSERT_EQ(RecordsStore::instance()->all().size(), 2u);
    // Merged: best round 3, most kills 50, most points 500, games 2, seconds 40.0+10.5=50.5.
    EXPECT_TRUE(*RecordsStore::instance()->find("cellar") == (LevelRecord{3, 50, 500, 2, 50.5}));
    // Equal to the best round is not a new best; only 4 is.
    EXPECT_FALSE(RecordsStore::instance()->addGame("cellar", {3, 0, 0, 1.0}));
    EXPECT_TRUE(RecordsStore::instance()->addGame("cellar", {4, 0, 0, 1.0}));
}

// setPath without load: changes stay in memory and nothing is written.
TEST(StoredFilesTest, StoresNeverLoadedTouchNoFile)
{
    ScopedPlayerFolders folders;
    SettingsStore::instance()->setPath(folders.settingsFile());
    RecordsStore::instance()->setPath(folders.recordsFile());
    SETTINGS.change();
    RECORDS.change();
    EXPECT_TRUE(fs::is_empty(folders.root()));
}

// A save that fails warns once and keeps the change in memory; the store retries silently until a
// save works.
TEST(StoredFilesTest, AFolderThatCannotBeWrittenWarnsOnceAndPlayGoesOn)
{
    for (const StoreUnderTest* store : {&SETTINGS, &RECORDS})
    {
        SCOPED_TRACE(store->what);
        ScopedPlayerFolders folders;
        const fs::path path = store->path(folders);
        // A file where the game's folder should be: no one, root included, can make the folder.
        const fs::path blocker = path.parent_path();
        // Writing a file at the parent path makes creating the folder fail.
        writeText(blocker, "in the way");
        store->load(path.string());

        const std::vector<std::string> lines = printedBy(store->change);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("Warning: could not save the " + std::string(store->what) + " to " + path.string(), 0),
                  0u)
            << lines[0];
        // The failed save does not undo the change in memory.
        EXPECT_TRUE(store->holdsChange());
        // Every later save fails the same way: no more lines.
        EXPECT_TRUE(printedBy(store->change).empty());

        fs::remove(blocker);
        // Once the blocker is gone, the next save creates the folder and the file without a
        // warning.
        EXPECT_TRUE(printedBy(store->change).empty());
        EXPECT_TRUE(fs::is_regular_file(path));
    }
}

TEST(StoredFilesTest, AFolderWithoutWritePermissionWarnsAndPlayGoesOn)
{
    if (isRoot())
        GTEST_SKIP() << "root writes into any folder";
    ScopedPlayerFolders folders;
    const fs::path path = folders.settingsFile();
    fs::create_directories(path.parent_path());
    // Read and search only, so creating a file inside fails for a non-root user.
    fs::permissions(path.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    SETTINGS.load(path.string());
    const std::vector<std::string> lines = printedBy(SETTINGS.change);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Permission denied"), std::string::npos) << lines[0];
    EXPECT_TRUE(SETTINGS.holdsChange());
}

TEST(StoredFilesTest, ALevelNameTomlCannotHoldLeavesTheFileAsItWas)
{
    ScopedPlayerFolders folders;
    const std::string path = folders.settingsFile();
    SETTINGS.load(path);
    SETTINGS.change();
    const std::string before = contentOf(path);
    Settings broken = someSettings();
    // Invalid UTF-8 cannot go into a TOML string, so writing fails before anything touches the
    // file.
    broken.level = "data/maps/\xff\xfe.svg";
    const std::vector<std::string> lines = printedBy([&] { SettingsStore::instance()->update(broken); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("is left as it was"), std::string::npos) << lines[0];
    EXPECT_EQ(contentOf(path), before);
    // The broken level stays in memory even though it could not be saved.
    EXPECT_EQ(SettingsStore::instance()->settings().level, broken.level);
}

TEST(StoredFilesTest, WarningsStayOnOneLine)
{
    // warn must keep a path with a line break or a terminal escape byte on a single line.
    const std::vector<std::string> lines =
        printedBy([] { PrefsFile::warn("a path with\na line break and a \x1b[31mcolour"); });
    ASSERT_EQ(lines.size(), 1u);
    // Both the newline and the ESC byte become '?', while the printable characters after them
    // stay.
    EXPECT_EQ(lines[0], "Warning: a path with?a line break and a ?[31mcolour");
}
