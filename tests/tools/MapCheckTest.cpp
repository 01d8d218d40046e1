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

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
std::string rect(const std::string& id, int x, int y, int width, int height, const std::string& description,
                 const std::string& attributes = "")
{
    return "<rect id=\"" + id + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"" +
           attributes + "><desc>" + description + "</desc></rect>\n";
}

std::string rules(const std::string& description, const std::string& id = "rules")
{
    return "<text id=\"" + id + "\" x=\"0\" y=\"0\"><desc>" + description + "</desc>rules</text>\n";
}

// A 500 x 500 yard: the player stands at (250, 250), zombies come from (25, 25), one round of two walkers.
const std::string PLAYER = rect("player", 225, 225, 50, 50, "player_spawn");
const std::string SPAWN = rect("spawn", 0, 0, 50, 50, "zombie_spawn");
const std::string RULES = rules("zombie_spawn_rules: round 1 = 2 walker");

// A 200 x 200 room around the player with a door in its east wall.
const std::string ROOM =
    rect("room_top", 150, 150, 200, 25, "wall") + rect("room_bottom", 150, 325, 200, 25, "wall") +
    rect("room_west", 150, 175, 25, 150, "wall") + rect("room_east_top", 325, 175, 25, 50, "wall") +
    rect("room_east_bottom", 325, 275, 25, 50, "wall");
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

struct Drawing
{
    std::string main = PLAYER + SPAWN;
    std::string control = RULES;
    /// More top-level content after the Control layer.
    std::string extra;
    std::string root = "width=\"500\" height=\"500\"";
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
    std::unique_ptr<MapCheck> check = std::make_unique<MapCheck>();
    MapReport report;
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

bool summaryHas(const MapReport& report, const std::string& text)
{
    for (const std::string& line : report.getSummary())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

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
    const std::map<std::string, int> types = {{"wall ", OBJECT_TYPE_WALL},
                                              {"window ", OBJECT_TYPE_WINDOW},
                                              {"door ", OBJECT_TYPE_DOOR},
                                              {"weapon_pickup ", OBJECT_TYPE_WEAPON_PICKUP},
                                              {"player ", OBJECT_TYPE_PLAYER}};
    for (const auto& [prefix, type] : types)
        EXPECT_EQ(static_cast<int>(listingWith(*checked->check, prefix).size()),
                  game->countObjectsOfType(type))
            << prefix;
    ASSERT_NE(Player::currentPlayer, nullptr);
    const sf::Vector2f start = Player::currentPlayer->getPosition();
    EXPECT_EQ(listingWith(*checked->check, "player "),
              std::vector<std::string>{"player x=" + std::to_string(static_cast<int>(start.x)) +
                                       " y=" + std::to_string(static_cast<int>(start.y))});
}

// Every level in data/maps: clean in the checker, and with enough to do for a replayable level.
TEST(MapCheckShippedMapTest, EveryShippedLevelChecksCleanAndHasItsRoomsWindowsWeaponsAndRounds)
{
    constexpr int MIN_WINDOWS = 6, MIN_DOORS = 4, MIN_PICKUPS = 4, MIN_ROUNDS = 12;
    const std::vector<std::string> levels = {"data/maps/farm.svg", "data/maps/test_map.svg",
                                             "data/maps/warehouse.svg"};
    std::vector<std::string> found;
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
        const auto* director = dynamic_cast<ZombieSpawnController*>(game->getObject(0));
        ASSERT_NE(director, nullptr);
        EXPECT_GE(director->getDefinedRounds(), MIN_ROUNDS);
    }
}

TEST(MapCheckShippedMapTest, RoundTableShowsTheDirectorsIntervalsAndStrength)
{
    const auto checked = checkFile(LEVEL_FILE);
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
    for (int round = 2; round <= defined + LevelSummary::EXTRA_ROUNDS; ++round)
    {
        RoundCounter::current->advance();
        EXPECT_FLOAT_EQ(director->getStrengthMultiplier(), LevelSummary::strengthMultiplier(round, defined))
            << "round " << round;
    }
}

TEST(MapCheckFileTest, UnreadableAndMalformedFiles)
{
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
        EXPECT_TRUE(summaryHas(checked->report, "1 player spawn, 1 zombie spawn"));
    }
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
    const auto with = [](std::string main, std::string control = RULES)
    {
        Drawing drawing;
        drawing.main = std::move(main);
        drawing.control = std::move(control);
        return drawing;
    };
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

TEST(MapCheckPlayTest, SpawnBehindADoorReachesThePlayerOnlyOnceItIsBought)
{
    Drawing drawing;
    drawing.main = ROOM + ROOM_DOOR + PLAYER + SPAWN;
    const auto checked = checkDrawing("behind_door", drawing);
    EXPECT_TRUE(summaryHas(checked->report, "doors closed: no path  doors bought: "));
    EXPECT_TRUE(hasFinding(checked->report, Severity::NOTE, "spawn", "only through a door"));
}

// A window between the player's room and a hall whose only way in is a door.
TEST(MapCheckPlayTest, NotesWhatZombiesReachOnlyThroughADoor)
{
    const std::string hallAndRoom =
        rect("top", 150, 50, 200, 25, "wall") + rect("bottom", 150, 325, 200, 25, "wall") +
        rect("west_hall", 150, 75, 25, 100, "wall") + rect("east_top", 325, 75, 25, 25, "wall") +
        rect("hall_door", 325, 100, 25, 50, "door") + rect("east_bottom", 325, 150, 25, 175, "wall") +
        rect("middle_west", 175, 150, 50, 25, "wall") + rect("middle_window", 225, 150, 50, 25, "window") +
        rect("middle_east", 275, 150, 50, 25, "wall") + rect("west_room_top", 150, 175, 25, 50, "wall") +
        rect("west_room_bottom", 150, 275, 25, 50, "wall");
    Drawing drawing;
    drawing.main = hallAndRoom + rect("west_room_middle", 150, 225, 25, 50, "wall") + PLAYER + SPAWN;
    const auto checked = checkDrawing("behind_door_notes", drawing);
    EXPECT_EQ(checked->status, MapCheck::PLAYABLE) << listFindings(checked->report);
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
    const auto open = checkDrawing("open_yard", yard);
    EXPECT_TRUE(hasFinding(open->report, Severity::WARNING, "player", "can walk out of the level's 500 x 500"));

    // A room whose bought door leads out to the yard lets the player out too; a window does not.
    Drawing room;
    room.main = ROOM + ROOM_DOOR + PLAYER + SPAWN;
    EXPECT_TRUE(hasFinding(checkDrawing("room_door_out", room)->report, Severity::WARNING, "player",
                           "with every door bought"));
    room.main = ROOM_WITH_WINDOW + rect("room_east_middle", 325, 225, 25, 50, "wall") + PLAYER + SPAWN;
    const auto closed = checkDrawing("room_closed", room);
    EXPECT_EQ(closed->report.count(Severity::WARNING), 0) << listFindings(closed->report);
}

// A document in millimetres: the game reads a 158 x 119 level of a 600 x 450 drawing.
TEST(MapCheckDrawingTest, UnitsOnTheRootAreSaidFirstAndWhatFollowsIsHeldBack)
{
    Drawing drawing;
    drawing.main = rect("wall_far", 400, 400, 50, 25, "wall") + PLAYER + SPAWN;
    drawing.root = "width=\"158.75mm\" height=\"119.0625mm\" viewBox=\"0 0 600 450\"";
    const auto checked = checkDrawing("millimetres", drawing);
    ASSERT_FALSE(checked->report.getFindings().empty());
    const Finding& first = checked->report.getFindings().front();
    EXPECT_EQ(first.check, Check::ROOT_SIZE_IN_UNITS);
    EXPECT_NE(first.message.find("set width=\"600\" and height=\"450\""), std::string::npos) << first.message;
    EXPECT_NE(first.message.find("held back"), std::string::npos) << first.message;
    for (const Finding& finding : checked->report.getFindings())
        EXPECT_TRUE(UnitCheck::following().count(finding.check) == 0) << finding.message;
    EXPECT_EQ(checked->status, MapCheck::HAS_ERRORS);

    // Without a viewBox, the size is converted as Inkscape does; with nothing that follows, it only warns.
    drawing.main = ROOM_WITH_WINDOW + rect("room_east_middle", 325, 225, 25, 50, "wall") + PLAYER + SPAWN;
    drawing.root = "width=\"500pt\" height=\"500\"";
    const auto points = checkDrawing("points", drawing);
    EXPECT_TRUE(hasFinding(points->report, Severity::WARNING, "root", "set width=\"667\" and height=\"500\""));
    EXPECT_EQ(points->status, MapCheck::PLAYABLE) << listFindings(points->report);
}

namespace
{
/// The items of each top-level list entry of the guide's "Checking a level" ("Errors", "Warnings", ...),
/// wrapped lines joined and the closing ';' or '.' dropped.
std::map<std::string, std::set<std::string>> guideLists()
{
    std::ifstream in("docs/level-authoring.md");
    std::map<std::string, std::set<std::string>> lists;
    std::string list;
    std::string item;
    const auto finish = [&]
    {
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
    for (const CheckInfo& info : CheckList::all())
        checker[listOf.at(info.severity)].insert(info.guide);
    const std::map<std::string, std::set<std::string>> guide = guideLists();
    for (const auto& [severity, list] : listOf)
    {
        SCOPED_TRACE(list);
        const std::set<std::string> none;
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
    std::string sources;
    for (const auto& entry : std::filesystem::directory_iterator("tools/mapcheck"))
        if (entry.path().extension() == ".cpp" && entry.path().filename() != "CheckList.cpp")
        {
            std::ifstream in(entry.path());
            sources.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    std::set<std::string> named;
    for (std::size_t i = 0; i < CheckList::all().size(); ++i)
    {
        const CheckInfo& info = CheckList::all()[i];
        EXPECT_EQ(static_cast<std::size_t>(info.check), i) << info.name << " is out of the enumeration's order";
        named.insert(info.name);
    }
    std::set<std::string> made;
    const std::regex used(R"(add(?:First)?\(\s*Check::([A-Z_]+))");
    for (auto match = std::sregex_iterator(sources.begin(), sources.end(), used); match != std::sregex_iterator();
         ++match)
        made.insert((*match)[1]);
    for (const std::string& name : named)
        EXPECT_TRUE(made.count(name)) << name << " is in the catalogue but no finding of it is made";
    for (const std::string& name : made)
        EXPECT_TRUE(named.count(name)) << name << " is made but not in the catalogue";
}
