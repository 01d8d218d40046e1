/*
 * Tests the level checker against hand-built SVG drawings, small fixture files, the shipped levels
 * and the authoring guide. A Drawing's parts are joined into an Inkscape-style document by svg(),
 * written through GameHarness::writeFile and run through MapCheck; the Checked result keeps the
 * checker alive so its listing can still be read afterwards. The helpers look up findings by
 * severity, element id and a piece of the message, and several tests load the same level in the
 * real game scene to compare object counts and positions with the checker's listing. The preview
 * tests read the written PNG back and check its size and the colours of chosen pixels.
 */
#include "mapcheck/MapCheck.hpp"
#include "actors/Player.hpp"
#include "core/Camera.hpp"
#include "game/level/LevelLoader.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "hud/HudFont.hpp"
#include "mapcheck/LevelSummary.hpp"
#include "mapcheck/MapReport.hpp"
#include "mapcheck/NearMiss.hpp"
#include "mapcheck/PreviewRenderer.hpp"
#include "mapcheck/UnitCheck.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/SourceTree.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
// Builds one rect with its description in a desc child; extra attributes are pasted inside the tag
// as given, so they must begin with a space.
std::string rect(const std::string& id, int x, int y, int width, int height, const std::string& description,
                 const std::string& attributes = "")
{
    return "<rect id=\"" + id + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"" +
           attributes + "><desc>" + description + "</desc></rect>\n";
}

// A text element for the Control layer; its id defaults to "rules", the id under which the tests
// look up findings about round rules.
std::string rules(const std::string& description, const std::string& id = "rules")
{
    return "<text id=\"" + id + "\" x=\"0\" y=\"0\"><desc>" + description + "</desc>rules</text>\n";
}

// A 500 x 500 yard: the player stands at (250, 250), zombies come from (25, 25), one round of two walkers.
const std::string PLAYER = rect("player", 225, 225, 50, 50, "player_spawn");
// The spawn's rect spans 0 to 50 on each axis, so its centre is (25, 25), the place the yard
// comment gives.
const std::string SPAWN = rect("spawn", 0, 0, 50, 50, "zombie_spawn");
// The smallest rules the checker accepts as playable: one round of two walkers.
const std::string RULES = rules("zombie_spawn_rules: round 1 = 2 walker");

// A 200 x 200 room around the player with a door in its east wall.
const std::string ROOM =
    rect("room_top", 150, 150, 200, 25, "wall") + rect("room_bottom", 150, 325, 200, 25, "wall") +
    rect("room_west", 150, 175, 25, 150, "wall") + rect("room_east_top", 325, 175, 25, 50, "wall") +
    rect("room_east_bottom", 325, 275, 25, 50, "wall");
// The door fills the 50-pixel gap between room_east_top, which ends at y 225, and
// room_east_bottom, which starts at y 275.
const std::string ROOM_DOOR = rect("room_door", 325, 225, 25, 50, "door: cost=750");

// The same room with a window in its north wall.
const std::string ROOM_WITH_WINDOW =
    rect("room_top_west", 150, 150, 50, 25, "wall") + rect("room_window", 200, 150, 50, 25, "window") +
    rect("room_top_east", 250, 150, 100, 25, "wall") + rect("room_bottom", 150, 325, 200, 25, "wall") +
    rect("room_west", 150, 175, 25, 150, "wall") + rect("room_east_top", 325, 175, 25, 50, "wall") +
    rect("room_east_bottom", 325, 275, 25, 50, "wall");

// A sealed 2 x 2-cell box in the yard's far corner.
const std::string BOX =
    rect("box_top", 375, 375, 100, 25, "wall") + rect("box_bottom", 375, 450, 100, 25, "wall") +
    rect("box_west", 375, 400, 25, 50, "wall") + rect("box_east", 450, 400, 25, 50, "wall");

// The parts of a test level; left at its defaults it is the open 500 x 500 yard with one player
// spawn, one zombie spawn and the one-round rules.
struct Drawing
{
    std::string main = PLAYER + SPAWN;
    std::string control = RULES;
    /// More top-level content after the Control layer.
    std::string extra;
    // Attributes of the root svg element, replaced whole by tests about document size and units.
    std::string root = "width=\"500\" height=\"500\"";
    // Pasted into the Main layer's opening tag as given, so a value must begin with a space, as "
    // transform=\"...\"".
    std::string mainAttributes;
};

std::string svg(const Drawing& drawing)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg id=\"root\" " +
           drawing.root +
           " xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\">\n"
           "<g inkscape:groupmode=\"layer\" id=\"main\" inkscape:label=\"Main\"" +
           drawing.mainAttributes + ">\n" + drawing.main +
           "</g>\n"
           "<g inkscape:groupmode=\"layer\" id=\"control\" inkscape:label=\"Control\">\n" +
           drawing.control + "</g>\n" + drawing.extra + "</svg>\n";
}

/// One run of the checker; the level stays loaded while this lives.
struct Checked
{
    // The checker is held by pointer so the Checked and the level it loaded can be handed out of
    // checkFile without moving the checker itself.
    std::unique_ptr<MapCheck> check = std::make_unique<MapCheck>();
    MapReport report;
    // Stays UNREADABLE only until checkFile stores the result of run.
    MapCheck::Status status = MapCheck::UNREADABLE;
    std::string path;
};

std::unique_ptr<Checked> checkFile(const std::string& path)
{
    auto checked = std::make_unique<Checked>();
    checked->path = path;
    checked->status = checked->check->run(path, checked->report);
    return checked;
}

std::unique_ptr<Checked> checkDrawing(const std::string& name, const Drawing& drawing)
{
    // The drawing goes to a fixture file named after the case, so a failing case leaves a file
    // that can be opened by name.
    return checkFile(GameHarness::writeFile(name + ".svg", svg(drawing)));
}

std::string listFindings(const MapReport& report)
{
    std::string all;
    for (const Finding& f : report.getFindings())
        all += std::string(f.severity == Severity::ERROR     ? "  error"
                           : f.severity == Severity::WARNING ? "  warning"
                                                             : "  note") +
               " '" + f.place.id +
               "' line " + std::to_string(f.place.line) + ": " + f.message + "\n";
    return all.empty() ? "  (nothing)\n" : all;
}

// A finding matches on exact severity and id and on any piece of its message; on failure the
// message lists the whole report so the nearest finding can be seen.
testing::AssertionResult hasFinding(const MapReport& report, Severity severity, const std::string& id,
                                    const std::string& text)
{
    for (const Finding& f : report.getFindings())
        if (f.severity == severity && f.place.id == id && f.message.find(text) != std::string::npos)
            return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no " << CheckList::all().size() << "-check finding of severity "
                                       << static_cast<int>(severity)
                                       << " on '" << id << "' saying \"" << text << "\"; found:\n"
                                       << listFindings(report);
}

// True when any summary line contains the text anywhere in it.
bool summaryHas(const MapReport& report, const std::string& text)
{
    for (const std::string& line : report.getSummary())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// rfind with a start of 0 only matches at the line's beginning, so this keeps the listing lines
// that start with the prefix.
std::vector<std::string> listingWith(const MapCheck& check, const std::string& prefix)
{
    std::vector<std::string> lines;
    for (const std::string& line : check.listing())
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}
} // namespace

TEST(MapCheckShippedMapTest, LoadsAndPlaysWithoutFindingsAndListsWhatTheGameCreates)
{
    const auto checked = checkFile(LEVEL_FILE);
    EXPECT_EQ(checked->status, MapCheck::PLAYABLE);
    EXPECT_TRUE(checked->report.getFindings().empty()) << listFindings(checked->report);
    EXPECT_TRUE(summaryHas(checked->report, "door_living_hall")) << "doors with prices";
    EXPECT_TRUE(summaryHas(checked->report, "cost 750"));
    EXPECT_TRUE(
        summaryHas(checked->report, "pickup_lmg_armory           lmg       cost 3000   ammunition 1500"));
    const std::vector<std::string> listing = checked->check->listing();

    // The same level in the real game scene.
    GameHarness harness;
    Scene* game = harness.startGame(LEVEL_FILE, false);
    // The trailing space makes each prefix match only lines whose first word is the whole type
    // name.
    const std::map<std::string, int> types = {{"wall ", OBJECT_TYPE_WALL},
                                              {"window ", OBJECT_TYPE_WINDOW},
                                              {"door ", OBJECT_TYPE_DOOR},
                                              {"weapon_pickup ", OBJECT_TYPE_WEAPON_PICKUP},
                                              {"player ", OBJECT_TYPE_PLAYER}};
    for (const auto& [prefix, type] : types)
        EXPECT_EQ(static_cast<int>(listingWith(*checked->check, prefix).size()),
                  game->countObjectsOfType(type))
            << prefix;
    // The harness started the game scene above, which is what sets the current player checked
    // here.
    ASSERT_NE(Player::currentPlayer, nullptr);
    const sf::Vector2f start = Player::currentPlayer->getPosition();
    // The listing gives the start in whole pixels, so a player at (250.0, 250.0) is listed as
    // "player x=250 y=250".
    EXPECT_EQ(listingWith(*checked->check, "player "),
              std::vector<std::string>{"player x=" + std::to_string(static_cast<int>(start.x)) +
                                       " y=" + std::to_string(static_cast<int>(start.y))});
}

// Every level in data/maps: clean in the checker, and with enough to do for a replayable level.
TEST(MapCheckShippedMapTest, EveryShippedLevelChecksCleanAndHasItsRoomsWindowsWeaponsAndRounds)
{
    // The least each shipped level must hold for the test to count it as replayable.
    constexpr int MIN_WINDOWS = 6, MIN_DOORS = 4, MIN_PICKUPS = 4, MIN_ROUNDS = 12;
    const std::vector<std::string> levels = {"data/maps/farm.svg", "data/maps/test_map.svg",
                                             "data/maps/warehouse.svg"};
    std::vector<std::string> found;
    // The folder is scanned and sorted so a level added to data/maps without a row in this table,
    // or a row whose file is gone, fails the comparison.
    for (const auto& entry : std::filesystem::directory_iterator("data/maps"))
        if (entry.path().extension() == ".svg")
            found.push_back(entry.path().generic_string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, levels) << "a level in data/maps that this table does not check, or the reverse";

    for (const std::string& level : levels)
    {
        SCOPED_TRACE(level);
        const auto checked = checkFile(level);
        EXPECT_EQ(checked->status, MapCheck::PLAYABLE);
        EXPECT_EQ(checked->report.count(Severity::ERROR), 0) << listFindings(checked->report);
        EXPECT_EQ(checked->report.count(Severity::WARNING), 0) << listFindings(checked->report);
        EXPECT_GE(listingWith(*checked->check, "window ").size(), static_cast<std::size_t>(MIN_WINDOWS));
        EXPECT_GE(listingWith(*checked->check, "door ").size(), static_cast<std::size_t>(MIN_DOORS));
        EXPECT_GE(listingWith(*checked->check, "weapon_pickup ").size(), static_cast<std::size_t>(MIN_PICKUPS));

        GameHarness harness;
        Scene* game = harness.startGame(level, false);
        // The test takes the scene's first object to be the round director; if it is anything else
        // the cast gives null and the assertion stops this level's checks.
        const auto* director = dynamic_cast<ZombieSpawnController*>(game->getObject(0));
        ASSERT_NE(director, nullptr);
        EXPECT_GE(director->getDefinedRounds(), MIN_ROUNDS);
    }
}

// The summary compares a level's nearest path cost with the shipped levels' figures, which must be theirs.
TEST(MapCheckShippedMapTest, PathCostsAreComparedWithTheShippedLevelsOwn)
{
    // Each shipped level's own summary must state the figure the comparison table holds for it.
    for (const auto& [name, cost] : LevelSummary::shippedNearestCosts())
    {
        SCOPED_TRACE(name);
        const auto checked = checkFile("data/maps/" + name + ".svg");
        EXPECT_TRUE(summaryHas(checked->report, "nearest spawn's path cost " + std::to_string(cost) + ","));
    }
    // 28.4 against the shipped 47 is about 0.6 of it and reads as 40 % sooner, 47.3 shows as 47
    // and reads as about as soon, and 94.7 is about twice 47 and reads as 100 % later.
    const std::vector<std::pair<float, std::string>> cases = {
        {28.4f, "about 40 % sooner than on the shipped levels (nearest spawn's path cost 28, the shipped "
                "levels' 47)"},
        {47.3f, "about as soon as on the shipped levels"},
        {94.7f, "about 100 % later than on the shipped levels"},
    };
    for (const auto& [nearest, text] : cases)
        EXPECT_NE(LevelSummary::compareWithShipped(nearest).find(text), std::string::npos)
            << LevelSummary::compareWithShipped(nearest);
}

TEST(MapCheckShippedMapTest, RoundTableShowsTheDirectorsIntervalsAndStrength)
{
    const auto checked = checkFile(LEVEL_FILE);
    // Rows of the round table: the first round's count and interval, the last defined round with
    // its total of 48, and later rounds that repeat round 12 with shorter intervals and a higher
    // strength.
    for (const char* line :
         {"1      6 walker (6)", "2.00 s    x1.0", "12     26 walker + 14 runner + 8 brute (48)",
          "13     as round 12", "0.15 s    x1.1", "15     as round 12", "0.13 s    x1.3"})
        EXPECT_TRUE(summaryHas(checked->report, line)) << line;

    // The multiplier the table shows is the one the running director applies.
    GameHarness harness;
    Scene* game = harness.startGame(LEVEL_FILE, false);
    const auto* director = dynamic_cast<ZombieSpawnController*>(game->getObject(0));
    ASSERT_NE(director, nullptr);
    const int defined = director->getDefinedRounds();
    // The game starts in round 1, so the first advance reaches round 2; the loop runs EXTRA_ROUNDS
    // past the defined rounds to cover rounds that repeat the last table row.
    for (int round = 2; round <= defined + LevelSummary::EXTRA_ROUNDS; ++round)
    {
        // The director is asked after each advance, so its multiplier must already follow the
        // counter's new round.
        RoundCounter::current->advance();
        EXPECT_FLOAT_EQ(director->getStrengthMultiplier(), LevelSummary::strengthMultiplier(round, defined))
            << "round " << round;
    }
}

TEST(MapCheckFileTest, UnreadableAndMalformedFiles)
{
    // A path that does not exist and a path that is a directory are both reported as unreadable,
    // with no level to check.
    EXPECT_EQ(checkFile("no/such/map.svg")->status, MapCheck::UNREADABLE);
    EXPECT_EQ(checkFile(std::filesystem::temp_directory_path().string())->status, MapCheck::UNREADABLE);

    const std::string path =
        GameHarness::writeFile("malformed.svg", "<svg width=\"10\">\n<g>\n<rect>\n</svg>\n");
    const auto checked = checkFile(path);
    EXPECT_EQ(checked->status, MapCheck::HAS_ERRORS);
    ASSERT_EQ(checked->report.getFindings().size(), 1u) << listFindings(checked->report);
    const Finding& finding = checked->report.getFindings().front();
    EXPECT_NE(finding.message.find("\"Could not load level: " + path + "\""), std::string::npos)
        << finding.message;
    EXPECT_EQ(finding.place.line, 4);
}

TEST(MapCheckLoadStopTest, EachStopGivesTheGamesMessageAndTheRestIsStillChecked)
{
    struct Case
    {
        const char* name;
        Drawing drawing;
        std::string id;
        std::string message;
    };
    // Each drawing holds one thing that makes the game stop loading: a weapon named with a
    // capital, a weapon with no name, a missing texture, a width of 1e999 and a layer moved by
    // nan.
    Drawing weapon;
    weapon.main += rect("pickup", 100, 100, 50, 50, "weapon_pickup: type=Shotgun");
    Drawing unnamed;
    unnamed.main += rect("pickup", 100, 100, 50, 50, "weapon_pickup");
    Drawing texture;
    texture.main += rect("floor", 0, 0, 500, 500, "floor: texture=nope.png");
    Drawing infinite;
    infinite.main +=
        "<rect id=\"huge\" x=\"0\" y=\"0\" width=\"1e999\" height=\"25\"><desc>wall</desc></rect>\n";
    Drawing layer;
    layer.mainAttributes = " transform=\"translate(nan,0)\"";
    const std::vector<Case> cases = {
        {"undefined_weapon", weapon, "pickup", "\"Could not load weapon: Shotgun\""},
        {"unnamed_weapon", unnamed, "pickup", "\"Could not load weapon: \""},
        {"missing_texture", texture, "floor", "\"Could not load resource: data/images/textures/nope.png\""},
        {"infinite_width", infinite, "huge", "\"Could not load level: "},
        {"layer_offset", layer, "main", "\"Could not load level: "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Drawing drawing = c.drawing;
        // A second problem after the stop must still be found.
        drawing.main += rect("wall_a", 400, 0, 50, 50, "wall") + rect("wall_b", 425, 25, 50, 50, "wall");
        const auto checked = checkDrawing(c.name, drawing);
        EXPECT_EQ(checked->status, MapCheck::HAS_ERRORS);
        EXPECT_TRUE(hasFinding(checked->report, Severity::ERROR, c.id,
                               "the game stops loading here with " + c.message));
        EXPECT_TRUE(hasFinding(checked->report, Severity::WARNING, "wall_b", "overlaps wall 'wall_a'"));
        // The summary still counts both spawns, so elements after the stop are read as well.
        EXPECT_TRUE(summaryHas(checked->report, "1 player spawn, 1 zombie spawn"));
    }
    // The first case also suggests the lower-case weapon name as the near miss.
    EXPECT_TRUE(hasFinding(checkDrawing("undefined_weapon", cases[0].drawing)->report, Severity::ERROR,
                           "pickup", "did you mean 'shotgun'"));
}

TEST(MapCheckPlayTest, ProblemsThatBreakPlay)
{
    struct Case
    {
        const char* name;
        Drawing drawing;
        std::string id;
        std::string text;
        bool expected;
    };
    // Builds a drawing from its Main content and Control content alone, with the default root and
    // no extra layers.
    const auto with = [](std::string main, std::string control = RULES)
    {
        Drawing drawing;
        drawing.main = std::move(main);
        drawing.control = std::move(control);
        return drawing;
    };
    // A case with expected false names a finding that must not appear: the level is then checked
    // to be playable, as a spawn behind a door that has a path once the door is bought.
    const std::vector<Case> cases = {
        {"no_player", with(SPAWN), "root", "no player_spawn", true},
        {"two_players", with(PLAYER + rect("player_2", 400, 25, 50, 50, "player_spawn") + SPAWN), "player_2",
         "'player' (line 4), 'player_2' (line 5)", true},
        {"no_zombie_spawn", with(PLAYER), "root", "no zombie_spawn", true},
        {"no_rules", with(PLAYER + SPAWN, ""), "root", "no round rules", true},
        {"rules_without_a_round", with(PLAYER + SPAWN, rules("zombie_spawn_rules: wave 1 = 2 walker")),
         "root", "no round rules", true},
        {"undefined_kind", with(PLAYER + SPAWN, rules("zombie_spawn_rules: round 1 = 2 walker + 1 walkr")),
         "rules", "\"Could not load zombie: walkr\" when the round lets one in (and every later round)",
         true},
        {"last_round_empty",
         with(PLAYER + SPAWN, rules("zombie_spawn_rules: round 1 = 2 walker, round 2 = 0 walker")), "rules",
         "the last round with rules, 2, spawns no zombies", true},
        {"sealed_spawn", with(PLAYER + SPAWN + BOX + rect("boxed", 400, 400, 50, 50, "zombie_spawn")),
         "boxed", "no path leads from this zombie spawn (425, 425)", true},
        {"spawn_behind_a_door", with(ROOM + ROOM_DOOR + PLAYER + SPAWN), "spawn", "no path", false},
        {"sealed_window", with(PLAYER + SPAWN + BOX + rect("boxed", 400, 400, 50, 25, "window")), "boxed",
         "no zombie spawn has a path to this window", true},
        {"window_in_room", with(ROOM + rect("room_door", 325, 225, 25, 50, "window") + PLAYER + SPAWN),
         "room_door", "no zombie spawn", false},
        {"free_door", with(PLAYER + SPAWN + rect("free", 50, 300, 100, 25, "door")), "free",
         "separates nothing", true},
        {"room_door", with(ROOM + ROOM_DOOR + PLAYER + SPAWN), "room_door", "separates nothing", false},
        // Zombies climb through windows, players do not: the door still closes the room off for the player.
        {"room_door_and_window", with(ROOM_WITH_WINDOW + ROOM_DOOR + PLAYER + SPAWN), "room_door",
         "separates nothing", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto checked = checkDrawing(c.name, c.drawing);
        // Only the error itself is looked for; other findings of the drawing do not fail the case.
        if (c.expected)
        {
            EXPECT_EQ(checked->status, MapCheck::HAS_ERRORS);
            EXPECT_TRUE(hasFinding(checked->report, Severity::ERROR, c.id, c.text));
        }
        else
        {
            EXPECT_EQ(checked->status, MapCheck::PLAYABLE) << listFindings(checked->report);
        }
    }
}

// One small level per finding, each with the one mistake it names.
TEST(MapCheckFixtureTest, EachMistakeIsFoundOnItsElementWithItsFix)
{
    struct Case
    {
        const char* file;
        Severity severity;
        std::string id;
        std::string text;
    };
    // Each fixture file holds one mistake, found on the named element with the given severity.
    const std::vector<Case> cases = {
        {"weapon_unreachable", Severity::ERROR, "pickup_walled_in",
         "can never reach this wall weapon (shotgun)"},
        {"door_unreachable", Severity::ERROR, "door_outside", "can never reach this door"},
        {"player_outside", Severity::ERROR, "player_in_yard",
         "starts outside the building: zombie spawn 'spawn'"},
        {"window_not_in_wall", Severity::WARNING, "window_alone", "not in a wall"},
        {"window_on_edge", Severity::WARNING, "window_on_edge", "never a way in"},
        {"floor_seam", Severity::WARNING, "floor_east",
         "tiles.png (64 x 64), but its tiling is shifted by (11, 0)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const auto checked = checkFile(sourceFile(std::string("tests/tools/fixtures/") + c.file + ".svg"));
        EXPECT_TRUE(hasFinding(checked->report, c.severity, c.id, c.text));
        // A warning alone leaves the level playable, an error makes it fail.
        EXPECT_EQ(checked->status, c.severity == Severity::ERROR ? MapCheck::HAS_ERRORS : MapCheck::PLAYABLE);
        // The message names the line the element is on, and says what to do.
        for (const Finding& f : checked->report.getFindings())
            if (f.place.id == c.id && f.severity == c.severity)
            {
                EXPECT_GT(f.place.line, 0);
                // The part after "; " is what the author is told to do.
                EXPECT_TRUE(f.message.find("; ") != std::string::npos) << f.message;
            }
    }
    // A window with no ground beyond it is no entry, so it gets no note about doors either.
    const auto edge = checkFile(sourceFile("tests/tools/fixtures/window_on_edge.svg"));
    // No note and no error of any kind come from the window on the edge; its warning is the only
    // finding expected of it.
    EXPECT_EQ(edge->report.count(Severity::NOTE), 0) << listFindings(edge->report);
    EXPECT_EQ(edge->report.count(Severity::ERROR), 0) << listFindings(edge->report);
}

// Floors of one texture whose corners lie whole tiles apart continue the pattern; others of another do not
// meet at all.
TEST(MapCheckFixtureTest, FloorsThatContinueTheirTilingShowNoSeam)
{
    // The east wall is closed by room_east_middle, so the room and its window form a sealed level
    // with no warnings of their own.
    Drawing drawing;
    drawing.main = ROOM_WITH_WINDOW + rect("room_east_middle", 325, 225, 25, 50, "wall") + PLAYER + SPAWN;
    // tiles_a spans x 175 to 239 and tiles_b starts at 239, so their corners lie 64 apart, one
    // whole tile of 64, and the tiling continues; wood_c ends at x 150 and wood_d starts at 175,
    // so those two floors do not meet.
    drawing.extra = "<g inkscape:groupmode=\"layer\" id=\"floors\" inkscape:label=\"Floor\">\n" +
                    rect("tiles_a", 175, 175, 64, 150, "floor: texture=tiles.png") +
                    rect("tiles_b", 239, 175, 86, 150, "floor: texture=tiles.png") +
                    rect("wood_c", 0, 0, 150, 150, "floor") + rect("wood_d", 175, 0, 150, 75, "floor") +
                    "</g>\n";
    const auto checked = checkDrawing("aligned_floors", drawing);
    EXPECT_EQ(checked->report.count(Severity::WARNING), 0) << listFindings(checked->report);
}

TEST(MapCheckPlayTest, SpawnBehindADoorReachesThePlayerOnlyOnceItIsBought)
{
    Drawing drawing;
    drawing.main = ROOM + ROOM_DOOR + PLAYER + SPAWN;
    const auto checked = checkDrawing("behind_door", drawing);
    // With the door closed the spawn has no path to the player; the summary gives a second figure
    // for the door bought.
    EXPECT_TRUE(summaryHas(checked->report, "doors closed: no path  doors bought: "));
    EXPECT_TRUE(hasFinding(checked->report, Severity::NOTE, "spawn", "only through a door"));
}

// A window between the player's room and a hall whose only way in is a door.
TEST(MapCheckPlayTest, NotesWhatZombiesReachOnlyThroughADoor)
{
    // The hall lies between y 75 and 150 with its door in the east wall; the room below it, from y
    // 175 to 325, is joined to the hall by middle_window and has a 50-pixel gap in its west wall
    // at y 225 to 275.
    const std::string hallAndRoom =
        rect("top", 150, 50, 200, 25, "wall") + rect("bottom", 150, 325, 200, 25, "wall") +
        rect("west_hall", 150, 75, 25, 100, "wall") + rect("east_top", 325, 75, 25, 25, "wall") +
        rect("hall_door", 325, 100, 25, 50, "door") + rect("east_bottom", 325, 150, 25, 175, "wall") +
        rect("middle_west", 175, 150, 50, 25, "wall") + rect("middle_window", 225, 150, 50, 25, "window") +
        rect("middle_east", 275, 150, 50, 25, "wall") + rect("west_room_top", 150, 175, 25, 50, "wall") +
        rect("west_room_bottom", 150, 275, 25, 50, "wall");
    Drawing drawing;
    // With the gap walled, zombies reach the room only through the hall, whose only opening to the
    // yard is hall_door.
    drawing.main = hallAndRoom + rect("west_room_middle", 150, 225, 25, 50, "wall") + PLAYER + SPAWN;
    const auto checked = checkDrawing("behind_door_notes", drawing);
    // The hall's door opens from the yard, where the player never goes: the notes stand, beside that error.
    EXPECT_EQ(checked->report.count(Severity::ERROR), 1) << listFindings(checked->report);
    EXPECT_TRUE(hasFinding(checked->report, Severity::ERROR, "hall_door", "can never reach this door"));
    EXPECT_TRUE(hasFinding(checked->report, Severity::NOTE, "middle_window", "only through a door"));
    EXPECT_TRUE(hasFinding(checked->report, Severity::NOTE, "spawn", "only through a door"));
    EXPECT_EQ(checked->report.count(Severity::WARNING), 0) << listFindings(checked->report);

    // A window of the room on the yard takes both notes away.
    drawing.main = hallAndRoom + rect("yard_window", 150, 225, 25, 50, "window") + PLAYER + SPAWN;
    const auto open = checkDrawing("yard_window", drawing);
    EXPECT_EQ(open->report.count(Severity::NOTE), 0) << listFindings(open->report);
}

TEST(MapCheckPlayTest, WarnsWhenThePlayerCanWalkOutOfTheLevel)
{
    Drawing yard;
    // The default yard has no walls at all, so the player can leave the 500 x 500 level.
    const auto open = checkDrawing("open_yard", yard);
    EXPECT_TRUE(hasFinding(open->report, Severity::WARNING, "player", "can walk out of the level's 500 x 500"));

    // A room whose bought door leads out to the yard lets the player out too; a window does not.
    Drawing room;
    room.main = ROOM + ROOM_DOOR + PLAYER + SPAWN;
    EXPECT_TRUE(hasFinding(checkDrawing("room_door_out", room)->report, Severity::WARNING, "player",
                           "with every door bought"));
    // The closed room's only opening is a window, which zombies climb through and the player does
    // not, so it gives no warning.
    room.main = ROOM_WITH_WINDOW + rect("room_east_middle", 325, 225, 25, 50, "wall") + PLAYER + SPAWN;
    const auto closed = checkDrawing("room_closed", room);
    EXPECT_EQ(closed->report.count(Severity::WARNING), 0) << listFindings(closed->report);
}

// A document in millimetres: the game reads a 158 x 119 level of a 600 x 450 drawing.
TEST(MapCheckDrawingTest, UnitsOnTheRootAreSaidFirstAndWhatFollowsIsHeldBack)
{
    Drawing drawing;
    drawing.main = rect("wall_far", 400, 400, 50, 25, "wall") + PLAYER + SPAWN;
    // At 96 pixels to the inch, 158.75 mm is 600 pixels and 119.0625 mm is 450, the viewBox's
    // size.
    drawing.root = "width=\"158.75mm\" height=\"119.0625mm\" viewBox=\"0 0 600 450\"";
    const auto checked = checkDrawing("millimetres", drawing);
    ASSERT_FALSE(checked->report.getFindings().empty());
    const Finding& first = checked->report.getFindings().front();
    EXPECT_EQ(first.check, Check::ROOT_SIZE_IN_UNITS);
    EXPECT_NE(first.message.find("set width=\"600\" and height=\"450\""), std::string::npos) << first.message;
    EXPECT_NE(first.message.find("held back"), std::string::npos) << first.message;
    // None of the findings the unit check holds back appears in the report.
    for (const Finding& finding : checked->report.getFindings())
        EXPECT_TRUE(UnitCheck::following().count(finding.check) == 0) << finding.message;
    EXPECT_EQ(checked->status, MapCheck::HAS_ERRORS);

    // Without a viewBox, the size is converted as Inkscape does; with nothing that follows, it only warns.
    drawing.main = ROOM_WITH_WINDOW + rect("room_east_middle", 325, 225, 25, 50, "wall") + PLAYER + SPAWN;
    // Without a viewBox the points are converted: 500 pt at 96 / 72 is 666.67 pixels, which the
    // message rounds to 667.
    drawing.root = "width=\"500pt\" height=\"500\"";
    const auto points = checkDrawing("points", drawing);
    EXPECT_TRUE(hasFinding(points->report, Severity::WARNING, "root", "set width=\"667\" and height=\"500\""));
    EXPECT_EQ(points->status, MapCheck::PLAYABLE) << listFindings(points->report);
}

TEST(MapCheckPlayTest, WithSeveralPlayerSpawnsTheGameUsesTheFirstAsReported)
{
    Drawing drawing;
    drawing.main = PLAYER + rect("player_2", 400, 25, 50, 50, "player_spawn") + SPAWN;
    const std::string path = GameHarness::writeFile("players.svg", svg(drawing));
    const auto checked = checkFile(path);
    // The second spawn is an error that names the first one as the spawn the game uses.
    EXPECT_TRUE(hasFinding(checked->report, Severity::ERROR, "player_2", "at the first, 'player' (line 4)"));
    EXPECT_TRUE(summaryHas(checked->report, "2 player spawns"));
    EXPECT_TRUE(summaryHas(checked->report, "player start: (250, 250) from 'player'"));

    GameHarness harness;
    // The game scene creates one player, at the first spawn's centre, as the checker reported.
    Scene* game = harness.startGame(path, false);
    EXPECT_EQ(game->countObjectsOfType(OBJECT_TYPE_PLAYER), 1);
    ASSERT_NE(Player::currentPlayer, nullptr);
    EXPECT_EQ(Player::currentPlayer->getPosition(), sf::Vector2f(250.0f, 250.0f));
}

TEST(MapCheckDrawingTest, WarnsAboutWhatTheGameSkipsOrReadsDifferently)
{
    struct Case
    {
        const char* name;
        Drawing drawing;
        std::string id;
        std::string text;
        bool playable;
    };
    // Each builder changes one part of the default drawing: main adds to the Main layer, control
    // replaces the rules, root replaces the root's attributes, extra adds top-level content and
    // layerTransform gives Main a transform.
    const auto main = [](const std::string& more)
    {
        Drawing drawing;
        drawing.main += more;
        return drawing;
    };
    const auto control = [](const std::string& text)
    {
        Drawing drawing;
        drawing.control = text;
        return drawing;
    };
    const auto root = [](const std::string& attributes)
    {
        Drawing drawing;
        drawing.root = attributes;
        return drawing;
    };
    const auto extra = [](const std::string& more)
    {
        Drawing drawing;
        drawing.extra = more;
        return drawing;
    };
    const auto layerTransform = [](const std::string& transform)
    {
        Drawing drawing;
        drawing.mainAttributes = " transform=\"" + transform + "\"";
        return drawing;
    };
    const std::string wallA = rect("wall_a", 400, 0, 100, 50, "wall");
    // Some expected texts carry their numbers: a 100 x 100 spawn at (100, 100) is placed at (125,
    // 125), 25 in from its corner, not at its centre (150, 150); a wall at x 450 that is 100 wide
    // ends at 550, past the 500-pixel edge; a wall at (410, 10) lies off the 25-pixel grid.
    const std::vector<Case> cases = {
        {"capital", main(rect("w", 400, 0, 50, 25, "Wall")), "w", "unknown type word 'Wall'", true},
        {"capital_hint", main(rect("w", 400, 0, 50, 25, "Wall")), "w", "did you mean 'wall'", true},
        {"plural", main(rect("w", 400, 0, 50, 25, "walls")), "w", "did you mean 'wall'", true},
        {"no_colon", main(rect("d", 400, 0, 50, 25, "door cost=5")), "d", "a ':' must follow", true},
        {"no_description", main("<rect id=\"r\" x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>\n"), "r",
         "no Description", true},
        {"unknown_parameter", main(rect("f", 0, 0, 500, 500, "floor: texure=tiles.png")), "f",
         "did you mean 'texture'", true},
        {"item_without_equals", main(rect("d", 50, 300, 100, 25, "door: cost 500")), "d",
         "'cost 500' has no '='", false},
        {"parameter_on_wall", main(rect("w", 400, 0, 50, 25, "wall: colour=red")), "w", "takes no parameters",
         true},
        {"cost_not_a_number", main(rect("d", 50, 300, 100, 25, "door: cost=cheap")), "d", "the game reads 0",
         false},
        {"duplicate_parameter", main(rect("f", 0, 0, 500, 500, "floor: depth=-100, depth=-50")), "f",
         "uses the last, '-50'", true},
        {"layer_label", extra("<g inkscape:label=\"main\" id=\"lower\"></g>\n"), "lower",
         "did you mean 'Main'", true},
        {"rect_in_control", control(RULES + rect("c", 0, 0, 5, 5, "wall")), "c", "only text elements there",
         true},
        {"text_in_main", main("<text id=\"t\" x=\"0\" y=\"0\"><desc>wall</desc>t</text>\n"), "t",
         "only rect elements there", true},
        {"group", main("<g id=\"grp\">" + rect("inner", 400, 0, 50, 25, "wall") + "</g>\n"), "grp",
         "ungroup it", true},
        {"sublayer", main("<g id=\"sub\" inkscape:groupmode=\"layer\" inkscape:label=\"More\"></g>\n"), "sub",
         "only top-level layers", true},
        {"outside_layers", extra(rect("loose", 0, 0, 50, 25, "wall")), "loose", "outside any layer", true},
        {"element_transform", main(rect("w", 400, 0, 50, 25, "wall", " transform=\"rotate(10)\"")), "w",
         "does not apply", true},
        {"layer_scale", layerTransform("scale(2)"), "main", "ignoring any scale", true},
        {"layer_translate_without_comma", layerTransform("translate(0 -25)"), "main",
         "moves this layer's elements by (0, 0) where Inkscape moves them by (0, -25)", true},
        {"root_px", root("width=\"500px\" height=\"500\""), "root", "ignores units", true},
        {"root_mm", root("width=\"500mm\" height=\"500mm\""), "root", "document units", true},
        {"root_without_height", root("width=\"500\""), "root", "has no height", false},
        {"view_box", root("width=\"500\" height=\"500\" viewBox=\"0 0 1000 1000\""), "root", "viewBox", true},
        {"outside", main(rect("w", 600, 0, 50, 25, "wall")), "w", "lies outside the level's 500 x 500", true},
        {"reaching_outside", main(rect("w", 450, 0, 100, 25, "wall")), "w", "reaches outside", true},
        {"overlap", main(wallA + rect("wall_b", 450, 25, 50, 50, "wall")), "wall_b", "overlaps wall 'wall_a'",
         true},
        {"door_on_wall", main(wallA + rect("d", 400, 25, 100, 25, "door")), "d",
         "still blocks that part once the door is bought", false},
        {"zero_size", main(rect("w", 400, 0, 0, 25, "wall")), "w", "has no area", true},
        {"marker_size", main(rect("big", 100, 100, 100, 100, "zombie_spawn")), "big",
         "at its top-left corner + 25, (125, 125), not at its centre (150, 150)", true},
        {"off_grid", main(rect("w", 410, 10, 30, 30, "wall")), "w", "off the 25-px grid", true},
        {"spawn_in_wall",
         main(rect("w", 100, 100, 50, 50, "wall") + rect("s", 100, 100, 50, 50, "zombie_spawn")), "s",
         "inside a wall", true},
        {"round_gap", control(rules("zombie_spawn_rules: round 1 = 2 walker, round 3 = 2 walker")), "rules",
         "round 2 below the highest, 3, has no rules", true},
        {"round_twice",
         control(rules("zombie_spawn_rules: round 1 = 2 walker") +
                 rules("zombie_spawn_rules: round 1 = 4 runner", "r2")),
         "r2", "round 1 is defined 2 times: the game keeps the last it reads, 'round 1 = 4 runner'", true},
        {"not_a_round", control(rules("zombie_spawn_rules: round 1 = 2 walker, rounds 2 = 1 walker")),
         "rules", "did you mean 'round 2'", true},
        {"round_zero", control(rules("zombie_spawn_rules: round 1 = 2 walker, round 0 = 1 walker")), "rules",
         "outside rounds 1 to 1000", true},
        {"bad_piece", control(rules("zombie_spawn_rules: round 1 = 2 walker + many runner")), "rules",
         "'many runner' is not 'COUNT KIND'", true},
        {"trailing_words", control(rules("zombie_spawn_rules: round 1 = 2 walker zombies")), "rules",
         "reads '2 walker' and ignores 'zombies'", true},
        {"zero_count", control(rules("zombie_spawn_rules: round 1 = 2 walker + 0 runner")), "rules",
         "asks for 0: no runner comes of it", true},
        {"empty_round", control(rules("zombie_spawn_rules: round 1 = 0 walker, round 2 = 2 walker")), "rules",
         "round 1 spawns no zombies", true},
        {"unknown_rules", control(RULES + rules("rules: hard", "level_rules")), "level_rules",
         "'hard' are neither 'classic' nor 'full': the level plays by classic rules", true},
        {"rules_without_word", control(RULES + rules("rules", "level_rules")), "level_rules",
         "'' are neither", true},
        {"rules_of_two_words", control(RULES + rules("rules: full, fast", "level_rules")), "level_rules",
         "'fast' and what follows are ignored", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto checked = checkDrawing(c.name, c.drawing);
        EXPECT_TRUE(hasFinding(checked->report, Severity::WARNING, c.id, c.text));
        // Cases marked not playable only check the warning, since their drawings also hold an
        // error or leave the level unplayable.
        if (c.playable)
        {
            EXPECT_EQ(checked->status, MapCheck::PLAYABLE) << listFindings(checked->report);
        }
    }
}

TEST(MapCheckDrawingTest, EitherRulesWordIsCleanInAnyCase)
{
    // The rules word is matched whatever its case and with spaces around it, as " Full " shows.
    for (const char* word : {"full", "classic", " Full "})
    {
        SCOPED_TRACE(word);
        Drawing drawing;
        drawing.control = RULES + rules(std::string("rules: ") + word, "level_rules");
        const auto checked = checkDrawing("rules_word", drawing);
        EXPECT_EQ(checked->status, MapCheck::PLAYABLE);
        for (const Finding& finding : checked->report.getFindings())
            EXPECT_NE(finding.place.id, "level_rules") << finding.message;
    }
}

TEST(MapCheckDrawingTest, LayerOffsetWarningNamesWhereTheGamePutsTheElements)
{
    // The pattern misses the Main layer's transform, so the game keeps the offset of the layer before.
    Drawing drawing;
    // The Main layer's scale stops the checker's reading of its transform, so Main keeps the
    // offset of the Floor layer inserted before it.
    drawing.mainAttributes = " transform=\"scale(2)\"";
    const std::string floorLayer =
        "<g inkscape:label=\"Floor\" id=\"floors\" transform=\"translate(100,50)\">" +
        rect("ground", -100, -50, 500, 500, "floor: texture=grass.png") + "</g>\n";
    drawing.main += rect("w", 100, 100, 50, 25, "wall");
    std::string text = svg(drawing);
    // The floor layer goes before Main in the document so its translate is the last one read
    // before Main's elements.
    text.insert(text.find("<g inkscape:groupmode=\"layer\" id=\"main\""), floorLayer);
    const auto checked = checkFile(GameHarness::writeFile("offset.svg", text));

    EXPECT_TRUE(
        hasFinding(checked->report, Severity::WARNING, "main", "moves this layer's elements by (100, 50)"));
    // The wall drawn at (100, 100) is listed at (100 + 100, 100 + 50), that is (200, 150); the
    // player's rect at (225, 225) is placed at its corner plus 25, (250, 250), and moved by the
    // same offset to (350, 300).
    EXPECT_EQ(listingWith(*checked->check, "wall"), std::vector<std::string>{"wall x=200 y=150 w=50 h=25"});
    EXPECT_EQ(listingWith(*checked->check, "player"), std::vector<std::string>{"player x=350 y=300"});
}

TEST(MapCheckBrokenMapTest, TripsEveryCheckThatCanFailTogether)
{
    // One fixture file holds a mistake for each check that can fail in a single level, and each
    // listed finding must be reported on its element.
    const auto checked = checkFile(sourceFile("tests/tools/fixtures/broken_map.svg"));
    EXPECT_EQ(checked->status, MapCheck::HAS_ERRORS);
    const std::vector<std::pair<std::string, std::string>> errors = {
        {"floor_missing_texture", "the game stops loading here with \"Could not load resource"},
        {"wall_infinite", "this stops the game too, with \"Could not load level"},
        {"pickup_capital", "\"Could not load weapon: Shotgun\""},
        {"pickup_unnamed", "\"Could not load weapon: \""},
        {"layer_control", "\"Could not load level"},
        {"player_second", "2 player_spawn markers"},
        {"round_rules", "\"Could not load zombie: ghoul\""},
        {"round_rules", "the last round with rules, 6, spawns no zombies"},
        {"spawn_sealed", "no path leads from this zombie spawn"},
        {"window_sealed", "no zombie spawn has a path to this window"},
        {"door_free", "separates nothing"},
    };
    for (const auto& [id, text] : errors)
        EXPECT_TRUE(hasFinding(checked->report, Severity::ERROR, id, text));
    const std::vector<std::pair<std::string, std::string>> warnings = {
        {"svg_broken", "ignores units"},
        {"layer_main", "ignoring any scale"},
        {"layer_lower_main", "did you mean 'Main'"},
        {"layer_notes", "is ignored"},
        {"loose_wall", "outside any layer"},
        {"floor_path", "only rect elements"},
        {"main_note", "only rect elements"},
        {"control_rect", "only text elements"},
        {"group_walls", "ungroup"},
        {"layer_extra", "top-level layers"},
        {"floor_grounds", "given more than once"},
        {"floor_misspelt_key", "did you mean 'texture'"},
        {"floor_deep", "not a whole number"},
        {"floor_untitled", "its Title 'floor' is not read"},
        {"door_free", "has no '='"},
        {"door_free", "unknown parameter 'price'"},
        {"door_negative", "negative"},
        {"wall_off_grid", "off the 25-px grid"},
        {"wall_rotated", "does not apply"},
        {"wall_flat", "has no area"},
        {"wall_outside", "lies outside"},
        {"wall_outside", "takes no parameters"},
        {"wall_capital", "did you mean 'wall'"},
        {"wall_plural", "did you mean 'wall'"},
        {"door_spaced", "did you mean 'door'"},
        {"pickup_big", "not 50 x 50"},
        {"box_a_right", "overlaps wall 'box_a_top'"},
        {"spawn_in_wall", "inside a wall"},
        {"round_rules", "rounds 3, 5 below the highest"},
        {"round_rules", "round 2 is defined 2 times"},
        {"round_rules", "ignores 'zombies'"},
        {"round_rules", "'six walker' is not 'COUNT KIND'"},
        {"round_rules", "asks for 0"},
        {"round_rules", "did you mean 'round 7'"},
        {"round_rules", "outside rounds 1 to 1000"},
    };
    for (const auto& [id, text] : warnings)
        EXPECT_TRUE(hasFinding(checked->report, Severity::WARNING, id, text));
}

TEST(MapCheckPreviewTest, DrawsTheLevelWithCellsPathsAndSpawns)
{
    Drawing drawing;
    drawing.main = ROOM + ROOM_DOOR + PLAYER + SPAWN;
    const auto checked = checkDrawing("preview", drawing);
    // The camera is copied before the preview so the test can show that drawing the preview puts
    // it back as it was.
    const sf::View cameraBefore = *Camera::instance();
    const std::string path = GameHarness::writeFile("preview.png", "");
    std::string problem;
    ASSERT_TRUE(checked->check->renderPreview(path, problem)) << problem;

    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(path));
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(HUD_FONT_FILE));
    // The picture is the 500 x 500 level drawn at full size with the legend added below it.
    EXPECT_EQ(image.getSize(), sf::Vector2u(500, 500 + PreviewRenderer::legendHeight(500, &font)));
    // Colours count as near when each channel is within 60 of the wanted one, allowing for tinting
    // and blending.
    const auto near = [](sf::Color seen, sf::Color wanted)
    {
        return std::abs(seen.r - wanted.r) < 60 && std::abs(seen.g - wanted.g) < 60 &&
               std::abs(seen.b - wanted.b) < 60;
    };
    // Markers are rings around the actors' places, their centres left to the paths ending there.
    EXPECT_TRUE(near(image.getPixel(250, 267), PreviewRenderer::PLAYER_START)) << "player start";
    EXPECT_TRUE(near(image.getPixel(25, 42), PreviewRenderer::ZOMBIE_SPAWN)) << "zombie spawn";
    // Nothing but the door tint is orange: the closed door's cells.
    const sf::Color door = image.getPixel(337, 250);
    EXPECT_GT(door.r, 150);
    EXPECT_GT(door.r, door.b + 80);
    // The wall is tinted red over its stone, unlike the black ground around (no floor is drawn).
    const sf::Color wall = image.getPixel(250, 162);
    EXPECT_GT(wall.r, wall.g + 30);
    EXPECT_EQ(image.getPixel(450, 300), sf::Color::Black);
    // The bought path leaves the spawn diagonally toward the door; the yellow shows beside the spawn marker.
    bool yellow = false;
    // The search stops at the first yellow pixel of the 100 x 100 square next to the spawn.
    for (unsigned x = 40; x < 140 && !yellow; ++x)
        for (unsigned y = 40; y < 140 && !yellow; ++y)
            yellow = near(image.getPixel(x, y), PreviewRenderer::PATH_BOUGHT);
    EXPECT_TRUE(yellow);

    EXPECT_EQ(Camera::instance()->getCenter(), cameraBefore.getCenter());
    EXPECT_EQ(Camera::instance()->getSize(), cameraBefore.getSize());
}

TEST(MapCheckPreviewTest, LargeLevelsAreScaledToFit)
{
    Drawing drawing;
    drawing.root = "width=\"8192\" height=\"500\"";
    const auto checked = checkDrawing("large", drawing);
    const std::string path = GameHarness::writeFile("large.png", "");
    std::string problem;
    ASSERT_TRUE(checked->check->renderPreview(path, problem)) << problem;
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(path));
    // The 8192-pixel width is shrunk to MAX_SIDE and the 500-pixel height by the same ratio to
    // 250, with the legend added below.
    EXPECT_EQ(image.getSize().x, PreviewRenderer::MAX_SIDE);
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(HUD_FONT_FILE));
    EXPECT_EQ(image.getSize().y, 250 + PreviewRenderer::legendHeight(PreviewRenderer::MAX_SIDE, &font));

    // A file that cannot be written makes the preview fail with a problem naming the path.
    EXPECT_FALSE(checked->check->renderPreview("/no/such/folder/out.png", problem));
    EXPECT_NE(problem.find("/no/such/folder/out.png"), std::string::npos);

    // Every texture tile of a level is drawn, so absurd sizes are refused rather than drawn for hours.
    drawing.root = "width=\"16400\" height=\"500\"";
    EXPECT_FALSE(checkDrawing("huge", drawing)->check->renderPreview(path, problem));
    EXPECT_NE(problem.find("previews stop at 16384 px a side"), std::string::npos) << problem;
}

TEST(MapCheckWordsTest, ParameterItemsSplitWhereTheGameSplits)
{
    // The cases include odd case and spaces, a word with no '=', empty items, a second '=' and an
    // empty key; the items with '=' taken in order, later ones overwriting earlier ones, must give
    // the game's own parameter map.
    for (const std::string description :
         {"door: cost=5", "floor: Texture = a.png ,depth=-1", "door: cost 500, price=100", "wall",
          "x: a=1,,b=2,", "zombie_spawn_rules: round 1 = 2 walker, Round 1 = 3 runner", "d: a=b=c, =v"})
    {
        ParameterMap folded;
        for (const ParameterItem& item : LevelLoader::splitParameters(description))
            if (item.hasEquals)
                folded[item.key] = item.value;
        EXPECT_EQ(folded, LevelLoader::parseParameters(description)) << description;
    }
}

TEST(MapCheckWordsTest, NearMissesSuggestTheKnownWord)
{
    // A word that already matches exactly, one too far from any known word and an empty word give
    // no suggestion.
    const std::vector<std::string> types = {"wall", "window", "door", "player_spawn", "zombie_spawn_rules"};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Wall", "wall"},
        {"walls", "wall"},
        {" door ", "door"},
        {"Player Spawn", "player_spawn"},
        {"zombie_spawn_rule", "zombie_spawn_rules"},
        {"wall", ""},
        {"roof", ""},
        {"", ""},
    };
    for (const auto& [word, expected] : cases)
        EXPECT_EQ(NearMiss::closest(word, types), expected) << "'" << word << "'";
}

TEST(MapCheckGuideTest, TheAuthoringGuidesExampleLoadsAndPlaysCleanly)
{
    // The example is the xml block around the element with id svg_example.
    std::ifstream in(sourceFile("docs/level-authoring.md"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t marker = text.find("id=\"svg_example\"");
    ASSERT_NE(marker, std::string::npos) << "no example level in docs/level-authoring.md";
    const std::size_t start = text.rfind("```xml\n", marker);
    const std::size_t end = text.find("```", marker);
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // start + 7 skips the seven characters of "```xml\n" that open the block.
    const std::string example = text.substr(start + 7, end - start - 7);
    const auto checked = checkFile(GameHarness::writeFile("guide_example.svg", example));
    EXPECT_EQ(checked->status, MapCheck::PLAYABLE);
    EXPECT_TRUE(checked->report.getFindings().empty()) << listFindings(checked->report);
    EXPECT_TRUE(summaryHas(checked->report, "door_armoury"));
    EXPECT_TRUE(summaryHas(checked->report, "pickup_smg"));
}

namespace
{
/// The items of each top-level list entry of the guide's "Checking a level" ("Errors", "Warnings", ...),
/// wrapped lines joined and the closing ';' or '.' dropped.
std::map<std::string, std::set<std::string>> guideLists()
{
    // A "## " heading starts a section and only "## Checking a level" is read; "* **Name**" starts
    // a list, "    * " starts an item and a line of six spaces continues it.
    std::ifstream in(sourceFile("docs/level-authoring.md"));
    std::map<std::string, std::set<std::string>> lists;
    std::string list;
    std::string item;
    const auto finish = [&]
    {
        // Closing ';' and '.' are stripped; an item is kept only with text left and inside a named
        // list.
        while (!item.empty() && (item.back() == ';' || item.back() == '.'))
            item.pop_back();
        if (!item.empty() && !list.empty())
            lists[list].insert(item);
        item.clear();
    };
    bool inSection = false;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## Checking a level";
        if (!inSection)
            continue;
        if (line.rfind("* ", 0) == 0)
        {
            finish();
            // "* **Errors**" gives Errors from between the two pairs of asterisks; a bullet
            // without bold gives an empty name, whose items are then dropped.
            list = line.rfind("* **", 0) == 0 ? line.substr(4, line.find("**", 4) - 4) : "";
        }
        else if (line.rfind("    * ", 0) == 0)
        {
            finish();
            item = line.substr(6);
        }
        else if (line.rfind("      ", 0) == 0 && !item.empty())
            item += " " + line.substr(6);
        else
            finish();
    }
    finish();
    return lists;
}
} // namespace

// The guide's lists of errors, warnings and notes are the checker's own, item for item.
TEST(MapCheckGuideTest, ListsEveryCheckOfTheCheckerAndNoOther)
{
    const std::map<Severity, std::string> listOf = {
        {Severity::ERROR, "Errors"}, {Severity::WARNING, "Warnings"}, {Severity::NOTE, "Notes"}};
    std::map<std::string, std::set<std::string>> checker;
    // Each catalogue entry's guide text goes into the list of its severity.
    for (const CheckInfo& info : CheckList::all())
        checker[listOf.at(info.severity)].insert(info.guide);
    const std::map<std::string, std::set<std::string>> guide = guideLists();
    for (const auto& [severity, list] : listOf)
    {
        SCOPED_TRACE(list);
        const std::set<std::string> none;
        // A list the guide lacks counts as empty, so each of the checker's items for it is
        // reported missing.
        const std::set<std::string>& written = guide.count(list) ? guide.at(list) : none;
        for (const std::string& item : checker[list])
            EXPECT_TRUE(written.count(item)) << "the checker has \"" << item << "\", the guide does not";
        for (const std::string& item : written)
            EXPECT_TRUE(checker[list].count(item)) << "the guide lists \"" << item << "\", the checker has no such check";
    }
}

// Every check of the catalogue is made somewhere in the checker, and no finding is made outside it.
TEST(MapCheckGuideTest, TheCatalogueIsTheChecksTheCheckerMakes)
{
    // Every .cpp file of the checker's folder except the catalogue's own file is read into one
    // text and searched for findings being added.
    std::string sources;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFile("tools/mapcheck")))
        if (entry.path().extension() == ".cpp" && entry.path().filename() != "CheckList.cpp")
        {
            std::ifstream in(entry.path());
            sources.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    std::set<std::string> named;
    for (std::size_t i = 0; i < CheckList::all().size(); ++i)
    {
        const CheckInfo& info = CheckList::all()[i];
        // The catalogue must hold its entries in the enumeration's order, so entry i describes
        // Check value i.
        EXPECT_EQ(static_cast<std::size_t>(info.check), i) << info.name << " is out of the enumeration's order";
        named.insert(info.name);
    }
    std::set<std::string> made;
    // Matches add( or addFirst( followed by Check:: and the check's name, with any spaces after
    // the parenthesis.
    const std::regex used(R"(add(?:First)?\(\s*Check::([A-Z_]+))");
    for (auto match = std::sregex_iterator(sources.begin(), sources.end(), used); match != std::sregex_iterator();
         ++match)
        made.insert((*match)[1]);
    for (const std::string& name : named)
        EXPECT_TRUE(made.count(name)) << name << " is in the catalogue but no finding of it is made";
    for (const std::string& name : made)
        EXPECT_TRUE(named.count(name)) << name << " is made but not in the catalogue";
}

TEST(MapCheckPreviewTest, PlainPreviewsAreTheLevelAloneAtTheSizeAskedFor)
{
    Drawing drawing;
    drawing.root = "width=\"800\" height=\"500\"";
    drawing.main = ROOM + ROOM_DOOR + PLAYER + SPAWN;
    const auto checked = checkDrawing("plain", drawing);
    const std::string full = GameHarness::writeFile("plain-full.png", "");
    const std::string small = GameHarness::writeFile("plain-small.png", "");
    std::string problem;
    // An 800 x 500 level drawn plain at MAX_SIDE and at 200 pixels.
    ASSERT_TRUE(checked->check->renderPreview(full, problem, {PreviewRenderer::MAX_SIDE, true})) << problem;
    ASSERT_TRUE(checked->check->renderPreview(small, problem, {200, true})) << problem;

    sf::Image large;
    sf::Image image;
    ASSERT_TRUE(large.loadFromFile(full));
    ASSERT_TRUE(image.loadFromFile(small));
    EXPECT_EQ(large.getSize(), sf::Vector2u(800, 500)) << "no legend, never drawn larger than the level";
    // 200 pixels wide is a quarter of 800, so the height is a quarter of 500, 125.
    EXPECT_EQ(image.getSize(), sf::Vector2u(200, 125));
    // The plain preview is checked for strongly magenta pixels, the colour the test takes for
    // spawn markers.
    const auto magenta = [](sf::Color c) { return c.r > 150 && c.b > 150 && c.g < 80; };
    for (unsigned y = 0; y < large.getSize().y; ++y)
        for (unsigned x = 0; x < large.getSize().x; ++x)
            ASSERT_FALSE(magenta(large.getPixel(x, y))) << "a spawn marker at " << x << ", " << y;
    // The small one is the large one averaged: every pixel a mean of a 4 by 4 block.
    const sf::Image averaged = PreviewRenderer::shrink(large, image.getSize());
    // The shrunk images hold 200 x 125 pixels of four bytes each, compared byte for byte.
    EXPECT_EQ(std::memcmp(averaged.getPixelsPtr(), image.getPixelsPtr(), 200 * 125 * 4), 0);

    // Asked larger than the level, the level keeps its size.
    ASSERT_TRUE(checked->check->renderPreview(small, problem, {2000, true})) << problem;
    ASSERT_TRUE(image.loadFromFile(small));
    EXPECT_EQ(image.getSize(), sf::Vector2u(800, 500));
}

TEST(MapCheckPreviewTest, ShrinkingAveragesBlocks)
{
    struct Case
    {
        const char* name;
        sf::Vector2u from;
        sf::Vector2u to;
        /// Colour of a source pixel.
        sf::Color (*pixel)(unsigned x, unsigned y);
        /// Expected colour of a target pixel.
        sf::Color (*expected)(unsigned x, unsigned y);
    };
    // A 2 x 2 block of two black and two white pixels averages 127.5, expected as 128; columns 0
    // to 2 of 9 fall into column 0 of 3; five columns of 0, 10, 20, 30, 40 split into 2 and 3,
    // averaging 5 and 30.
    const Case cases[] = {
        {"a black and white checkerboard halved is grey", {8, 6}, {4, 3},
         [](unsigned x, unsigned y) { return (x + y) % 2 ? sf::Color::White : sf::Color::Black; },
         [](unsigned, unsigned) { return sf::Color(128, 128, 128); }},
        {"a sharp edge stays where it was", {9, 3}, {3, 1},
         [](unsigned x, unsigned) { return x < 3 ? sf::Color::Red : sf::Color::Blue; },
         [](unsigned x, unsigned) { return x < 1 ? sf::Color::Red : sf::Color::Blue; }},
        {"uneven ratios: 5 to 2 takes 2 and 3 columns", {5, 1}, {2, 1},
         [](unsigned x, unsigned) { return sf::Color(static_cast<sf::Uint8>(x * 10), 0, 0); },
         [](unsigned x, unsigned) { return sf::Color(x == 0 ? 5 : 30, 0, 0); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        sf::Image image;
        image.create(c.from.x, c.from.y);
        for (unsigned y = 0; y < c.from.y; ++y)
            for (unsigned x = 0; x < c.from.x; ++x)
                image.setPixel(x, y, c.pixel(x, y));
        const sf::Image shrunk = PreviewRenderer::shrink(image, c.to);
        // The shrunk image must have exactly the asked size before its pixels are compared.
        ASSERT_EQ(shrunk.getSize(), c.to);
        for (unsigned y = 0; y < c.to.y; ++y)
            for (unsigned x = 0; x < c.to.x; ++x)
                EXPECT_EQ(shrunk.getPixel(x, y), c.expected(x, y)) << x << ", " << y;
    }
}
