/*
 * Tests the pause menu's Level page and the level catalogue behind it, against a throwaway data
 * folder and player folders that SetUp builds. Each test makes a PauseMenu and drives it one frame
 * at a time with synthetic SFML events sent through EventHandler into Input. It then checks what
 * LevelCatalogue::find returns, the LevelScreen shown, the settings and records stores, the
 * warnings captured from stdout, or the pixels drawn into a test window. DataFolder,
 * SettingsStore, RecordsStore, Input, EventHandler and Camera are shared singletons. SetUp resets
 * them and TearDown undoes them, so tests that need a clean start for each case call TearDown then
 * SetUp.
 */
#include "menus/LevelScreen.hpp"

#include "app/CheckerProgram.hpp"
#include "core/Camera.hpp"
#include "core/DataFolder.hpp"
#include "core/EventHandler.hpp"
#include "core/Input.hpp"
#include "core/RenderWindowUser.hpp"
#include "menus/LevelCatalogue.hpp"
#include "menus/PauseMenu.hpp"
#include "prefs/RecordKey.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"
#include "prefs/XdgPaths.hpp"
#include "support/MenuEvents.hpp"
#include "support/ScopedPlayerFolders.hpp"
#include "support/ScopedTestWindow.hpp"
#include "support/SourceTree.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace MenuEvents;
namespace fs = std::filesystem;

namespace
{
// Fill colours of alpha's and the default level's pictures; the drawing tests count pixels of
// exactly these colours to tell which picture is on screen.
const sf::Color ALPHA_COLOUR = sf::Color::Magenta;
const sf::Color DEFAULT_COLOUR = sf::Color::Cyan;

/// Rows of the level page: the first level's area, then one every 64 pixels.
sf::Event onLevelRow(std::size_t row)
{
    // For row 1 the cursor lands at (200, 118 + 64 + 29) = (200, 211); row 3, the Back row with
    // three levels, lands at y = 339.
    return cursor(200.0f, 118.0f + 64.0f * static_cast<float>(row) + 29.0f);
}

// Returns the whole file as one string; used to check the settings file's text and to copy a
// fixture level.
std::string readAll(const std::string& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A data folder of three levels, "test_map" the default: "alpha" and the default with their pictures,
/// "zulu_yard" without; a file that is no level beside them. The player's folders hold a records file in
/// which alpha's best round is 7 and the default was never finished. The settings and records are loaded from
/// them, as the game loads them.
class LevelScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the folder's name keeps test processes running at the same time apart,
        // and remove_all clears anything left by an earlier run that stopped before TearDown.
        root_ = fs::temp_directory_path() / ("rotmarch-levels-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        // Written in this order on purpose, so the tests show that the listing order comes from
        // the default and the file names, not from creation order.
        for (const char* level : {"zulu_yard.svg", "alpha.svg", "test_map.svg"})
            write(root_ / "maps" / level, "<svg/>");
        // Not an .svg file, so the catalogue must skip it; the catalogue test expects exactly
        // three levels.
        write(root_ / "maps" / "notes.txt", "not a level");
        fs::create_directories(root_ / "previews");
        // zulu_yard gets no picture, which is what the missing-picture warnings and the "no
        // picture drawn" cases rely on.
        picture(root_ / "previews" / "alpha.png", ALPHA_COLOUR);
        picture(root_ / "previews" / "test_map.png", DEFAULT_COLOUR);
        // Forgotten first, so a location found by an earlier test cannot outlive this test's
        // folder.
        DataFolder::instance()->forget();
        DataFolder::instance()->locate({{"levels", root_}}, {});

        // The player's folders must exist before the records file is written into them.
        folders_ = std::make_unique<ScopedPlayerFolders>();
        // Only alpha has a table, so test_map and zulu_yard show "Not played yet" and alpha shows
        // "Best round 7".
        write(folders_->recordsFile(), "[alpha]\nbest_round = 7\nmost_kills = 80\nmost_points = 9000\n"
                                       "games_played = 3\nplay_seconds = 900.0\n");
        // Each store gets its path before load, so it reads this test's files and later writes
        // there. The settings file does not exist yet, and the tests expect the chosen level to
        // start empty.
        SettingsStore::instance()->setPath(folders_->settingsFile());
        SettingsStore::instance()->load();
        RecordsStore::instance()->setPath(folders_->recordsFile());
        RecordsStore::instance()->load();

        // Fresh input singletons, so no key or stick still held from an earlier test reaches this
        // one.
        Input::destroyInstance();
        EventHandler::destroyInstance();
        Camera::instance()->fitToWindow();
        played_.clear();
    }

    void TearDown() override
    {
        // The menu goes first, while the input singletons it was driven through still exist.
        menu_.reset();
        Input::destroyInstance();
        EventHandler::destroyInstance();
        // Clears the player folders and picture drawer that the own-level test sets, so later
        // listings hold shipped levels only.
        LevelCatalogue::setPlayerFolders("", "", nullptr);
        folders_.reset();
        DataFolder::instance()->forget();
        fs::remove_all(root_);
    }

    static void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        // Binary mode writes the text byte for byte. Parent folders are made first because the
        // maps folder may not exist yet.
        std::ofstream(file, std::ios::binary) << text;
    }

    static void picture(const fs::path& file, sf::Color colour)
    {
        sf::Image image;
        // 40 by 30 is the 4 by 3 shape that the drawing test expects to fill the picture area's
        // width.
        image.create(40, 30, colour);
        // An ASSERT inside a void helper only leaves the helper, so a failed save shows up as a
        // failure without stopping SetUp.
        ASSERT_TRUE(image.saveToFile(file.string()));
    }

    /// A pause menu over a game on the given level, paused, on its Level page.
    void openLevelPage(const std::string& playing = "data/maps/test_map.svg")
    {
        // Restart and Quit do nothing. The level callback records each level chosen, in order,
        // into played_. LevelFiles names the level being played, then the default.
        menu_ = std::make_unique<PauseMenu>(
            PauseMenu::Actions{[] {}, [] {}, [this](const std::string& level) { played_.push_back(level); }, {}},
            PauseMenu::LevelFiles{playing, "data/maps/test_map.svg"});
        // Esc pauses; then three Downs from Resume reach the Level row and Enter opens it.
        run(tap(sf::Keyboard::Escape));
        run(concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Enter)}));
    }

    void frame(const std::vector<sf::Event>& events = {})
    {
        // Edges are reset before the frame's events, so a press counts as new only in the frame
        // where its event arrives.
        Input::instance()->resetEdges();
        for (const sf::Event& event : events)
            EventHandler::instance()->handleEvent(event);
        menu_->update();
    }

    void run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
            for (int i = 0; i < step.frames; ++i)
                frame(i == 0 ? step.events : std::vector<sf::Event>{});
    }

    // Null whenever the menu shows another page or none, which the tests assert before using it.
    const LevelScreen* page() const { return dynamic_cast<const LevelScreen*>(menu_->getScreen()); }

    /// The window's pixels with the menu drawn.
    sf::Image drawn() const
    {
        RenderWindowUser* user = RenderWindowUser::instance();
        user->clear();
        menu_->draw();
        // The camera is applied after drawing, and the window is copied into an 800 by 600 texture
        // before display, so the image holds exactly this frame's drawing.
        user->applyCamera();
        sf::Texture shown;
        shown.create(800, 600);
        shown.update(*RenderWindowUser::getWindow());
        user->display();
        return shown.copyToImage();
    }

    fs::path root_;
    std::unique_ptr<ScopedPlayerFolders> folders_;
    std::unique_ptr<PauseMenu> menu_;
    std::vector<std::string> played_;
};
} // namespace

TEST_F(LevelScreenTest, TheCatalogueListsTheDefaultFirstThenByFileNameWithNamesAndPictures)
{
    // Levels are reported by data name (data/maps/…), not by the temporary folder they were found
    // in.
    const std::vector<ShippedLevel> levels = LevelCatalogue::find("data/maps/test_map.svg");
    ASSERT_EQ(levels.size(), 3u);
    // Order is the default first, then by file name. Names come from file names, so zulu_yard
    // becomes "Zulu yard". zulu_yard's picture path is given even though no file is there.
    const ShippedLevel expected[] = {
        {"data/maps/test_map.svg", "Test map", "data/previews/test_map.png"},
        {"data/maps/alpha.svg", "Alpha", "data/previews/alpha.png"},
        {"data/maps/zulu_yard.svg", "Zulu yard", "data/previews/zulu_yard.png"},
    };
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(levels[i].file, expected[i].file);
        EXPECT_EQ(levels[i].name, expected[i].name);
        EXPECT_EQ(levels[i].preview, expected[i].preview);
    }
    EXPECT_EQ(LevelCatalogue::find("data/maps/none.svg").front().file, "data/maps/alpha.svg")
        << "without the default among them, by name alone";

    // With no maps folder at all, the listing is empty rather than an error.
    fs::remove_all(root_ / "maps");
    EXPECT_TRUE(LevelCatalogue::find("data/maps/test_map.svg").empty());
}

TEST_F(LevelScreenTest, RowsShowEachLevelsBestRoundAndStartOnTheLevelPlayed)
{
    struct Case
    {
        const char* name;
        std::string playing;
        std::optional<std::size_t> playingRow;
    };
    // The second case reaches alpha through "maps/../maps", so a path that does not match the data
    // name still finds its row (1). A level outside the list has no row.
    const Case cases[] = {
        {"the default level, by its data name", "data/maps/test_map.svg", 0},
        {"a listed level by its path", (root_ / "maps" / ".." / "maps" / "alpha.svg").string(), 1},
        {"a level from --level outside the list", "/somewhere/else/my_level.svg", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Opening prints zulu_yard's missing-picture warning; capturing keeps it out of the test
        // output.
        testing::internal::CaptureStdout();
        openLevelPage(c.playing);
        testing::internal::GetCapturedStdout();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->getTitle(), "Level");
        const MenuList& rows = page()->getList();
        // Three levels and a Back row.
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows.getLabel(0), "Test map");
        EXPECT_EQ(rows.getLabel(1), "Alpha");
        EXPECT_EQ(rows.getLabel(2), "Zulu yard");
        EXPECT_EQ(rows.getLabel(3), "Back");
        EXPECT_EQ(page()->getRecordLine(0), "Not played yet");
        EXPECT_EQ(page()->getRecordLine(1), "Best round 7");
        EXPECT_EQ(page()->getRecordLine(2), "Not played yet");
        EXPECT_EQ(page()->getPlayingRow(), c.playingRow);
        // The selection starts on the level being played, or on the first row (0) when that level
        // is not listed.
        EXPECT_EQ(rows.getSelected(), c.playingRow.value_or(0));
    }
}

TEST_F(LevelScreenTest, EachDeviceChoosesALevelWhichIsSavedAndPlayed)
{
    // A push and a release of the D-pad: one step of the selection per pair.
    const Step padDown{{axis(sf::Joystick::PovY, 100.0f)}};
    const Step padCentre{{axis(sf::Joystick::PovY, 0.0f)}};
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::string played;
        /// The page shown afterwards ("" while playing).
        std::string page;
    };
    // The selection starts on row 0 (test_map). One Down gives alpha and two give zulu_yard. Up
    // from row 0 wraps to Back (row 3). A click at y = 520 is below every row, so it chooses
    // nothing and the page stays.
    const Case cases[] = {
        {"keyboard: Down, Enter", concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Enter)}),
         "data/maps/alpha.svg", "Level"},
        {"gamepad: D-pad down twice, A",
         concat({{padDown, padCentre, padDown, padCentre}, tapPad(PAD_BUTTON_A)}), "data/maps/zulu_yard.svg",
         "Level"},
        {"mouse: a click on the row",
         {{{onLevelRow(1), click()}}, {{click(false)}}},
         "data/maps/alpha.svg",
         "Level"},
        {"Enter on the level played starts it afresh", tap(sf::Keyboard::Enter), "data/maps/test_map.svg",
         "Level"},
        {"Back", concat({tap(sf::Keyboard::Up), tap(sf::Keyboard::Enter)}), "", "Paused"},
        {"Esc", tap(sf::Keyboard::Escape), "", "Paused"},
        {"B", tapPad(PAD_BUTTON_B), "", "Paused"},
        {"a click on Back", {{{onLevelRow(3), click()}}, {{click(false)}}}, "", "Paused"},
        {"a click beside the rows", {{{cursor(200.0f, 520.0f), click()}}, {{click(false)}}}, "", "Level"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case starts from scratch, because a chosen level is written to the settings file
        // on disk.
        TearDown();
        SetUp();
        testing::internal::CaptureStdout();
        openLevelPage();
        run(c.steps);
        testing::internal::GetCapturedStdout();
        // At most one level is played per case.
        const std::vector<std::string> expected =
            c.played.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.played};
        EXPECT_EQ(played_, expected);
        // The chosen level is stored in the settings; with nothing chosen it stays empty.
        EXPECT_EQ(SettingsStore::instance()->settings().level, c.played);
        ASSERT_NE(menu_->getScreen(), nullptr);
        EXPECT_EQ(menu_->getScreen()->getTitle(), c.page);
        if (c.played.empty())
        {
            EXPECT_FALSE(fs::exists(folders_->settingsFile())) << "nothing chosen, nothing written";
            if (c.page == "Paused")
            {
                // Leaving the page returns to the pause page with the Level row selected, where it
                // was opened from.
                EXPECT_EQ(menu_->getScreen()->getList().getSelected(), PauseScreen::LEVEL);
            }
            continue;
        }
        // Written at once, and read back by the next start.
        EXPECT_NE(readAll(folders_->settingsFile()).find("level = \"" + c.played + "\""), std::string::npos)
            << readAll(folders_->settingsFile());
        // A new store reading the same file stands in for the game's next start.
        SettingsStore::destroyInstance();
        SettingsStore::instance()->setPath(folders_->settingsFile());
        SettingsStore::instance()->load();
        EXPECT_EQ(SettingsStore::instance()->settings().level, c.played);
    }
}

TEST_F(LevelScreenTest, AMissingOrUnreadablePictureIsOneWarningAndItsLevelIsListedWithoutOne)
{
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    // Each case spoils zulu_yard's picture in a different way: no file, a file of text, or a
    // folder where the file should be.
    const Case cases[] = {
        {"missing", [](const fs::path&) {}},
        {"not an image", [](const fs::path& file) { write(file, "not a picture"); }},
        {"a folder", [](const fs::path& file) { fs::create_directories(file); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const fs::path file = root_ / "previews" / "zulu_yard.png";
        c.spoil(file);
        testing::internal::CaptureStdout();
        openLevelPage();
        // Exactly one warning line, naming the level and the path that was tried.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: no picture of the level Zulu yard in " +
                                                              file.string() + "; it is listed without one\n");
        ASSERT_NE(page(), nullptr);
        EXPECT_TRUE(page()->hasPicture(0));
        EXPECT_TRUE(page()->hasPicture(1));
        EXPECT_FALSE(page()->hasPicture(2));
        // Still chosen and played like the others.
        run(concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Enter)}));
        EXPECT_EQ(played_, std::vector<std::string>{"data/maps/zulu_yard.svg"});
    }
}

TEST_F(LevelScreenTest, TheSelectedLevelsPictureIsDrawnAndWithoutOneNothingTakesItsPlace)
{
    // A real window is needed for drawn() to read pixels back.
    ScopedTestWindow window;
    const sf::FloatRect area = LevelScreen::PICTURE_AREA;
    // Counts the pixels of exactly one colour inside the picture area. The loop bounds truncate
    // the area's left and top, and stop below the right and bottom edges.
    const auto count = [&area](const sf::Image& image, sf::Color colour)
    {
        int found = 0;
        for (unsigned y = static_cast<unsigned>(area.top); y < area.top + area.height; ++y)
            for (unsigned x = static_cast<unsigned>(area.left); x < area.left + area.width; ++x)
                found += image.getPixel(x, y) == colour ? 1 : 0;
        return found;
    };
    // Pictures of 4 by 3 fill the area's width: 365 by 274 pixels.
    const int whole = 365 * 274;
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        int alpha;
        int theDefault;
    };
    // Two Downs select zulu_yard and both counts are 0, so the picture shown before does not stay
    // on screen. Up from row 0 wraps to Back, which shows the level being played.
    const Case cases[] = {
        {"the level played, selected on opening", {}, 0, whole},
        {"Alpha", tap(sf::Keyboard::Down), whole, 0},
        {"Zulu yard, which has no picture", concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down)}), 0, 0},
        {"Back shows the level played", tap(sf::Keyboard::Up), 0, whole},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        openLevelPage();
        testing::internal::GetCapturedStdout();
        run(c.steps);
        const sf::Image image = drawn();
        // Within a row of pixels at the picture's rounded edges.
        EXPECT_NEAR(count(image, ALPHA_COLOUR), c.alpha, 400);
        EXPECT_NEAR(count(image, DEFAULT_COLOUR), c.theDefault, 400);
    }
}

TEST_F(LevelScreenTest, MoreLevelsThanFitAreCutToTheFirstWithOneWarning)
{
    // Five more levels make eight. Sorted after the default they run Alpha, B, C, D, E, F, Zulu
    // yard, so six listed end at E.
    for (const char* level : {"b.svg", "c.svg", "d.svg", "e.svg", "f.svg"})
        write(root_ / "maps" / level, "<svg/>");
    testing::internal::CaptureStdout();
    openLevelPage();
    const std::string printed = testing::internal::GetCapturedStdout();
    // Only the first line is checked; the missing-picture warnings of the new levels may follow
    // it.
    EXPECT_EQ(printed.substr(0, printed.find('\n') + 1),
              "Warning: 8 levels in the data folder; the level menu lists the first 6\n");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getLevelCount(), LEVELS_SHOWN);
    EXPECT_EQ(page()->getList().size(), LEVELS_SHOWN + 1);
    EXPECT_EQ(page()->getList().getLabel(LEVELS_SHOWN), "Back");
    EXPECT_EQ(page()->getList().getLabel(LEVELS_SHOWN - 1), "E");
}

// A level in the player's own maps folder is listed after the shipped ones, marked as theirs, with a picture
// the checker draws into the cache the first time, and records of its own.
TEST_F(LevelScreenTest, ThePlayersOwnLevelIsListedWithAPictureDrawnAtRunTime)
{
    ScopedTestWindow window;
    // The player's own maps folder as XdgPaths resolves it, inside the scoped player folders.
    const std::string ownMaps = XdgPaths().playerMapsFolder();
    const fs::path cache = root_ / "cache" / "rotmarch" / "previews";
    fs::create_directories(ownMaps);
    fs::copy_file(sourceFile("tests/tools/fixtures/gated_room.svg"), fs::path(ownMaps) / "gated_room.svg");
    // Beside the shipped alpha.svg, one of the player's own of that name, which keeps records of its own.
    write(fs::path(ownMaps) / "alpha.svg",
          readAll(sourceFile("tests/tools/fixtures/gated_room.svg")) + "<!-- edited -->\n");
    int drawnPictures = 0;
    // The drawer counts its calls and passes each one on to CheckerProgram::drawPicture, which
    // writes the picture into the cache.
    LevelCatalogue::setPlayerFolders(ownMaps, cache.string(),
                                     [&](const std::string& level, const std::string& picture)
                                     {
                                         ++drawnPictures;
                                         return CheckerProgram::drawPicture(level, picture);
                                     });

    const std::vector<ShippedLevel> levels = LevelCatalogue::find("data/maps/test_map.svg");
    // Three shipped and two own levels. The own ones come last, sorted by file name: alpha at 3,
    // gated_room at 4.
    ASSERT_EQ(levels.size(), 5u);
    const ShippedLevel& own = levels[4];
    EXPECT_EQ(own.name, "Gated room");
    EXPECT_TRUE(own.own);
    EXPECT_FALSE(levels[0].own);
    EXPECT_EQ(own.preview, LevelCatalogue::ownPictureOf(own.file));
    EXPECT_TRUE(fs::is_regular_file(own.preview)) << own.preview;
    // One picture is drawn for each own level.
    EXPECT_EQ(drawnPictures, 2);
    // Kept: the next listing draws nothing.
    LevelCatalogue::find("data/maps/test_map.svg");
    EXPECT_EQ(drawnPictures, 2);

    // The own alpha keeps records apart from the shipped one, which keeps the table "alpha", so
    // SetUp's records still belong to the shipped level.
    EXPECT_NE(RecordKey::forFile(levels[3].file).tableName(),
              RecordKey::forFile("data/maps/alpha.svg").tableName());
    EXPECT_EQ(RecordKey::forFile("data/maps/alpha.svg").tableName(), "alpha");

    testing::internal::CaptureStdout();
    openLevelPage();
    const std::string warnings = testing::internal::GetCapturedStdout();
    // The own level's picture was drawn, so it gets no missing-picture warning.
    EXPECT_EQ(warnings.find("Gated room"), std::string::npos) << warnings;
    // Four Downs from row 0 select row 4, the own gated room.
    run(concat({tap(sf::Keyboard::Down), tap(sf::Keyboard::Down), tap(sf::Keyboard::Down),
                tap(sf::Keyboard::Down)}));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getLevel(4).file, own.file);
    // The level's picture fills the area: lit pixels all over it, none of another level's colours.
    const sf::Image image = drawn();
    const sf::FloatRect area = LevelScreen::PICTURE_AREA;
    int lit = 0;
    int others = 0;
    for (unsigned y = static_cast<unsigned>(area.top); y < area.top + area.height; ++y)
        for (unsigned x = static_cast<unsigned>(area.left); x < area.left + area.width; ++x)
        {
            const sf::Color pixel = image.getPixel(x, y);
            // A pixel counts as lit when its red, green and blue add up to more than 60.
            lit += pixel.r + pixel.g + pixel.b > 60 ? 1 : 0;
            others += pixel == ALPHA_COLOUR || pixel == DEFAULT_COLOUR ? 1 : 0;
        }
    // At least 90 percent of the area must be lit.
    EXPECT_GT(lit, static_cast<int>(area.width * area.height * 0.9f))
        << "the own level's picture is not shown";
    EXPECT_EQ(others, 0);
}
