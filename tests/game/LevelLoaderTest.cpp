/*
 * Drives the level loader through small SVG levels built with SvgLevel and checks what ends up in
 * the scene. The areas covered are layer offsets, which layers and elements are read, how
 * descriptions become parameters, marker placement, round rules, object order, grid blocking,
 * refusals and the rules word. Scene tests pop every scene, write the level and start the game
 * through the shared GameHarness, then inspect the scene's objects with dynamic_cast helpers. The
 * parsing helpers layerOffsetFrom, parseParameters and parseRoundRule are called directly, without
 * a scene. Player::currentPlayer, LevelGraph::instance() and LevelRules are static, so checks on
 * them rely on the most recent load.
 */
#include "game/level/LevelLoader.hpp"

#include "actors/Door.hpp"
#include "actors/Floor.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "core/SceneManager.hpp"
#include "effects/EffectsLayer.hpp"
#include "game/data/LevelRules.hpp"
#include "game/nav/LevelGraph.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "hud/DamageOverlay.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"
#include "support/ThrownMessage.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace
{
/// What an object of a loaded level is, in a word.
std::string kindOf(const Object* object)
{
    // The casts run in this fixed order and the first match wins, so an object that derives from
    // two listed types is named by the earlier one; anything unlisted is "other".
    if (dynamic_cast<const ZombieSpawnController*>(object))
        return "director";
    if (dynamic_cast<const RoundCounter*>(object))
        return "counter";
    if (dynamic_cast<const Floor*>(object))
        return "floor";
    if (dynamic_cast<const Wall*>(object))
        return "wall";
    if (dynamic_cast<const Window*>(object))
        return "window";
    if (dynamic_cast<const Door*>(object))
        return "door";
    if (dynamic_cast<const Player*>(object))
        return "player";
    if (dynamic_cast<const DamageOverlay*>(object))
        return "overlay";
    if (dynamic_cast<const ZombieSpawnPoint*>(object))
        return "spawn";
    if (dynamic_cast<const WeaponPickup*>(object))
        return "pickup";
    return "other";
}

/// Positions that went through a body in metres come back within float rounding.
::testing::AssertionResult near(sf::Vector2f actual, sf::Vector2f expected)
{
    // Each axis must lie within 0.001 of the expected value; the comparison is strict, so a NaN
    // component always fails, and the failure message prints both points.
    if (std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << ") instead of ("
                                         << expected.x << ", " << expected.y << ")";
}

// Fixture whose helpers all read harness_.scene(), so they describe whichever scene the last load
// started.
class LevelLoaderTest : public ::testing::Test
{
protected:
    /// The level as the game scene loads it, without the HUD; any earlier level is closed first.
    Scene* load(const SvgLevel& level)
    {
        // Popping every scene first makes harness_.scene() afterwards the scene this load made,
        // not one left over from an earlier case.
        SceneManager::instance()->popAll();
        return harness_.startGame(level.write("level.svg"), false);
    }

    /// What the loader made; the scene adds its effects after the level, and they are not the loader's.
    std::vector<std::string> kinds() const
    {
        std::vector<std::string> result;
        // Walks the scene by index, so the result keeps the order in which objects were added; the
        // order tests compare this list as a whole.
        for (std::size_t i = 0; i < harness_.scene()->getObjectCount(); ++i)
            if (!dynamic_cast<const EffectsLayer*>(harness_.scene()->getObject(i)))
                result.push_back(kindOf(harness_.scene()->getObject(i)));
        return result;
    }

    // Collects every scene object of type T or derived from it, in scene order; tests index into
    // the result, so walls[0] is the first wall the loader added.
    template <class T> std::vector<T*> all() const
    {
        std::vector<T*> found;
        for (std::size_t i = 0; i < harness_.scene()->getObjectCount(); ++i)
            if (auto* object = dynamic_cast<T*>(harness_.scene()->getObject(i)))
                found.push_back(object);
        return found;
    }

    ZombieSpawnController* director() const
    {
        const std::vector<ZombieSpawnController*> found = all<ZombieSpawnController>();
        // Null when the scene holds no controller.
        return found.empty() ? nullptr : found.front();
    }

    // One harness per test, so the scene from one load stays in place until the next popAll.
    GameHarness harness_;
};
} // namespace

// --- layers ------------------------------------------------------------------------------------------------

TEST_F(LevelLoaderTest, LayerOffsetComesFromTranslateAndOtherwiseCarriesOver)
{
    struct Case
    {
        const char* transform;
        bool finite;
        sf::Vector2f offset;
    };
    // Every case starts from (3, 4). A transform that is not a translate, such as matrix or
    // rotate, must leave that offset unchanged, and a one-argument translate replaces only x, so
    // translate(30) gives (30, 4).
    const sf::Vector2f previous(3.0f, 4.0f);
    const Case cases[] = {
        {nullptr, true, {0.0f, 0.0f}},
        {"", true, {0.0f, 0.0f}},
        {"translate(100,-20)", true, {100.0f, -20.0f}},
        {"translate(12.5,7e1)", true, {12.5f, 70.0f}},
        {"matrix(1,0,0,1,5,5)", true, previous},
        {"rotate(90)", true, previous},
        {"translate(30)", true, {30.0f, 4.0f}},
        {"translate(nan,0)", false, {}},
        {"translate(0,1e999)", false, {}},
    };
    for (const Case& c : cases)
    {
        sf::Vector2f offset = previous;
        const char* shown = c.transform ? c.transform : "(none)";
        // False for non-finite numbers (nan, and 1e999, which overflows to infinity); in that case
        // the offset is not checked at all.
        ASSERT_EQ(LevelLoader::layerOffsetFrom(c.transform, offset), c.finite) << shown;
        if (c.finite)
        {
            EXPECT_EQ(offset, c.offset) << shown;
        }
    }
}

TEST_F(LevelLoaderTest, LayersMoveTheirElementsAndAMatrixLayerKeepsTheOffsetBeforeIt)
{
    // The wall at (10, 30) is moved to (110, 10) by translate(100,-20). The matrix layer keeps
    // that offset, so its wall is also at (110, 10). A later layer with no transform goes back to
    // (10, 30), and the Floor layer's translate(5,5) gives (15, 35).
    load(SvgLevel()
             .layer("Main", "translate(100,-20)")
             .rect(10, 30, 50, 50, "wall:")
             .layer("Main", "matrix(1,0,0,1,5,5)")
             .rect(10, 30, 50, 50, "wall:")
             .layer("Main")
             .rect(10, 30, 50, 50, "wall:")
             .layer("Floor", "translate(5,5)")
             .rect(10, 30, 50, 50, "wall:"));

    const std::vector<Wall*> walls = all<Wall>();
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_TRUE(near(walls[0]->getPosition(), sf::Vector2f(110.0f, 10.0f)));
    EXPECT_TRUE(near(walls[1]->getPosition(), sf::Vector2f(110.0f, 10.0f)));
    EXPECT_TRUE(near(walls[2]->getPosition(), sf::Vector2f(10.0f, 30.0f)));
    EXPECT_TRUE(near(walls[3]->getPosition(), sf::Vector2f(15.0f, 35.0f)));
}

TEST_F(LevelLoaderTest, OnlyRectsOfMainAndFloorAndTextsOfControlAreRead)
{
    // Only layers labelled exactly Main or Floor yield walls, so lower-case main, Background,
    // Control and an unlabelled layer add none; the Main text is ignored while the Control text
    // still defines a round.
    load(SvgLevel()
             .layer("Main")
             .rect(0, 0, 50, 50, "wall:")
             .text("wall:")
             .layer("Floor")
             .rect(100, 0, 50, 50, "wall:")
             .layer("Control")
             .rect(200, 0, 50, 50, "wall:")
             .text("zombie_spawn_rules: round 1 = 2 walker")
             .layer("Background")
             .rect(300, 0, 50, 50, "wall:")
             .layer("main")
             .rect(400, 0, 50, 50, "wall:")
             .layer("")
             .rect(500, 0, 50, 50, "wall:"));

    const std::vector<Wall*> walls = all<Wall>();
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_TRUE(near(walls[0]->getPosition(), sf::Vector2f(0.0f, 0.0f)));
    EXPECT_TRUE(near(walls[1]->getPosition(), sf::Vector2f(100.0f, 0.0f)));
    ASSERT_NE(director(), nullptr);
    // One round from the single rule in the Control text.
    EXPECT_EQ(director()->getDefinedRounds(), 1);
}

// --- descriptions ------------------------------------------------------------------------------------------

TEST_F(LevelLoaderTest, ParameterKeysAreTrimmedAndLowerCasedAndValuesTrimmed)
{
    struct Case
    {
        std::string description;
        ParameterMap parameters;
    };
    // The part after the colon is split on commas into key=value pairs. A piece without '=' (oops)
    // is dropped, only the first '=' splits (a=1=2 keeps 1=2), keys may contain inner blanks
    // (round 2), and a bare type with no colon gives an empty map.
    const Case cases[] = {
        {"door: cost=750", {{"cost", "750"}}},
        {"door: Cost = 750", {{"cost", "750"}}},
        {"door: cost=", {{"cost", ""}}},
        // A value of blanks only is left as it is.
        {"door: cost=  ", {{"cost", "  "}}},
        {"door", {}},
        {"door: cost=abc", {{"cost", "abc"}}},
        {"floor: TEXTURE = Grass.PNG ,\tdepth=-200 ", {{"texture", "Grass.PNG"}, {"depth", "-200"}}},
        {"door: oops, cost=5", {{"cost", "5"}}},
        {"x: a=1=2", {{"a", "1=2"}}},
        {"zombie_spawn_rules: Round 2 = 3 Runner", {{"round 2", "3 Runner"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelLoader::parseParameters(c.description), c.parameters) << c.description;
}

TEST_F(LevelLoaderTest, DoorCostComesFromItsParameterOrTheDefault)
{
    struct Case
    {
        const char* description;
        std::int32_t cost;
    };
    // An empty or absent cost falls back to DEFAULT_DOOR_COST, while a present non-numeric value
    // (abc, or blanks only) gives 0. A leading number is read up to the first non-digit, so "250
    // points" costs 250.
    const Case cases[] = {
        {"door: cost=750", 750},        {"door: Cost = 750", 750}, {"door: cost=", DEFAULT_DOOR_COST},
        {"door", DEFAULT_DOOR_COST},    {"door: cost=abc", 0},     {"door: cost=  ", 0},
        {"door: cost=250 points", 250},
    };
    SvgLevel level;
    level.layer("Main");
    float x = 0.0f;
    for (const Case& c : cases)
    {
        // Doors are laid 100 apart in case order, so the i-th door found belongs to the i-th case
        // and sits at x = 100 * i.
        level.rect(x, 0, 50, 100, c.description);
        x += 100.0f;
    }
    load(level);

    const std::vector<Door*> doors = all<Door>();
    ASSERT_EQ(doors.size(), std::size(cases));
    for (std::size_t i = 0; i < doors.size(); ++i)
    {
        EXPECT_EQ(doors[i]->getCost(), cases[i].cost) << cases[i].description;
        // The position check also confirms that the doors come out in document order.
        EXPECT_TRUE(near(doors[i]->getPosition(), sf::Vector2f(100.0f * i, 0.0f))) << cases[i].description;
    }
}

TEST_F(LevelLoaderTest, FloorTakesItsTextureAndDepthFromParameters)
{
    struct Case
    {
        const char* description;
        std::string texture;
        int depth;
    };
    // An empty or absent texture or depth falls back to wood.png and -100, while an unreadable
    // depth gives 0, the same split as the door cost.
    const Case cases[] = {
        {"floor:", "wood.png", -100},
        {"floor", "wood.png", -100},
        {"floor: texture=grass.png, depth=-200", "grass.png", -200},
        {"floor: texture=, depth=", "wood.png", -100},
        {"floor: depth=abc", "wood.png", 0},
    };
    for (const Case& c : cases)
    {
        // Each case loads a fresh level, so exactly one floor is expected each time.
        load(SvgLevel().layer("Floor").rect(20, 30, 300, 200, c.description));
        const std::vector<Floor*> floors = all<Floor>();
        ASSERT_EQ(floors.size(), 1u) << c.description;
        // The texture parameter is a file name that gets TEXTURE_FOLDER put in front of it.
        EXPECT_EQ(floors[0]->getTexturePath(), TEXTURE_FOLDER + c.texture) << c.description;
        EXPECT_EQ(floors[0]->getDepth(), c.depth) << c.description;
        EXPECT_TRUE(near(floors[0]->getPosition(), sf::Vector2f(20.0f, 30.0f))) << c.description;
        EXPECT_EQ(floors[0]->getWidth(), 300.0f) << c.description;
        EXPECT_EQ(floors[0]->getHeight(), 200.0f) << c.description;
    }
}

TEST_F(LevelLoaderTest, TypeIsTheWholeWordBeforeTheColon)
{
    struct Case
    {
        const char* description;
        const char* kind;
    };
    // The type must match exactly in lower case, with no blank before it or before the colon; a
    // longer word (walls) or a shorter one (zombie_spawn_rule) adds nothing.
    const Case cases[] = {
        {"wall:", "wall"},     {"wall", "wall"},   {"wall: colour=grey", "wall"},
        {"window:", "window"}, {"door:", "door"},  {"walls", nullptr},
        {"Wall", nullptr},     {"WALL:", nullptr}, {" wall:", nullptr},
        {"wall :", nullptr},   {"", nullptr},      {"zombie_spawn_rule", nullptr},
    };
    for (const Case& c : cases)
    {
        load(SvgLevel().layer("Main").rect(100, 100, 50, 50, c.description));
        // Every load adds the director and counter first, so a recognised type makes a third kind
        // and an unknown one leaves just these two.
        std::vector<std::string> expected = {"director", "counter"};
        if (c.kind)
            expected.push_back(c.kind);
        EXPECT_EQ(kinds(), expected) << "'" << c.description << "'";
    }
}

// --- markers -----------------------------------------------------------------------------------------------

TEST_F(LevelLoaderTest, MarkersPutTheirActorTwentyFiveInFromTheCornerWhateverTheirSize)
{
    struct Case
    {
        const char* description;
        float width, height;
    };
    // Every rect has its corner at (200, 300), and the expected spot is (225, 325) for each size,
    // including 0 by 0 and thin rects, so a marker's width and height never move its actor.
    const Case cases[] = {
        {"player_spawn", 50, 50},
        {"player_spawn", 10, 10},
        {"player_spawn", 0, 0},
        {"zombie_spawn", 50, 50},
        {"zombie_spawn", 200, 20},
        {"weapon_pickup: type=smg", 50, 50},
        {"weapon_pickup: type=smg", 120, 8},
    };
    const sf::Vector2f expected(225.0f, 325.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.description) + " " + std::to_string(c.width));
        load(SvgLevel().layer("Main").rect(200, 300, c.width, c.height, c.description));
        // Index 2 is the first object after the director and counter, which is the marker's actor.
        const std::string kind = kinds().at(2);
        if (kind == "player")
        {
            ASSERT_NE(Player::currentPlayer, nullptr);
            EXPECT_TRUE(near(Player::currentPlayer->getPosition(), expected));
        }
        else if (kind == "spawn")
        {
            EXPECT_TRUE(near(all<ZombieSpawnPoint>().at(0)->getPosition(), expected));
            // The spawn point must also be registered with the controller, not only added to the
            // scene.
            EXPECT_EQ(director()->getSpawnPointCount(), 1u);
        }
        else
        {
            ASSERT_EQ(kind, "pickup");
            const WeaponPickup* pickup = all<WeaponPickup>().at(0);
            EXPECT_TRUE(near(pickup->getPosition(), expected));
            EXPECT_EQ(pickup->getWeapon().name, "smg");
        }
    }
}

// --- round rules -------------------------------------------------------------------------------------------

TEST_F(LevelLoaderTest, RoundRuleIsARoundKeyAndCountNamePieces)
{
    using Pieces = std::vector<std::pair<int, std::string>>;
    // A 99-character name is kept whole, while a 100-character one drops its piece (see the fifth
    // case).
    const std::string name99(99, 'a');
    struct Case
    {
        std::string key;
        std::string value;
        bool accepted;
        int round;
        Pieces pieces;
    };
    // The key must be "round" followed by a number, in any case and with or without a blank; other
    // words and too-large round numbers are refused. Pieces split on '+' and each needs a count
    // then a name, so of " 2 walker fast + runner + 4 + x brute + 3 runner" only 2 walker and 3
    // runner survive, with words after the name ignored. Negative counts pass, an overflowing
    // count becomes INT_MAX, and an empty value is accepted with no pieces.
    const Case cases[] = {
        {"round 1", "5 walker", true, 1, {{5, "walker"}}},
        {"Round 3", "1 brute", true, 3, {{1, "brute"}}},
        {"round3", "2 runner", true, 3, {{2, "runner"}}},
        {"round 2", "3 runner + 2 walker+1 brute", true, 2, {{3, "runner"}, {2, "walker"}, {1, "brute"}}},
        {"round 1",
         " 2 walker fast + runner + 4 + x brute + 3 runner",
         true,
         1,
         {{2, "walker"}, {3, "runner"}}},
        {"round 1", "1 " + std::string(100, 'a') + " + 2 walker", true, 1, {{2, "walker"}}},
        {"round 1", "1 " + name99, true, 1, {{1, name99}}},
        {"round 1", "-3 walker", true, 1, {{-3, "walker"}}},
        {"round 1", "99999999999 walker", true, 1, {{INT_MAX, "walker"}}},
        {"round 4", "", true, 4, {}},
        {"round 99999", "1 walker", false, 0, {}},
        {"round 4294967297", "1 walker", false, 0, {}},
        {"rounds 1", "1 walker", false, 0, {}},
        {"spawn", "1 walker", false, 0, {}},
    };
    for (const Case& c : cases)
    {
        RoundRule rule;
        // A refused rule's fields are not checked.
        ASSERT_EQ(LevelLoader::parseRoundRule(c.key, c.value, rule), c.accepted) << c.key << " = " << c.value;
        if (!c.accepted)
            continue;
        EXPECT_EQ(rule.round, c.round) << c.key << " = " << c.value;
        EXPECT_EQ(rule.pieces, c.pieces) << c.key << " = " << c.value;
    }
}

TEST_F(LevelLoaderTest, SpawnRulesFillTheDirectorsRoundsInAnyOrder)
{
    // Rules are read from several texts, and from several comma-separated pieces within one text,
    // in any round order.
    load(SvgLevel()
             .layer("Main")
             .rect(100, 100, 50, 50, "zombie_spawn")
             .layer("Control")
             .text("zombie_spawn_rules: round 2 = 3 runner, round 1 = 5 walker, Round 4 = 1 brute + 2 walker")
             .text("zombie_spawn_rules: round 2 = 1 runner"));

    ASSERT_NE(director(), nullptr);
    // The templates run up to the highest round named, so round 3, never given, is an empty
    // template at index 2.
    const std::vector<SpawnList>& rounds = director()->getRoundTemplates();
    ASSERT_EQ(rounds.size(), 4u);
    // Flattens a round's entries into name/count pairs so rounds compare as plain vectors.
    auto entries = [&](std::size_t index)
    {
        std::vector<std::pair<std::string, int>> result;
        for (const SpawnEntry& entry : rounds[index].getEntries())
            result.emplace_back(entry.name, entry.count);
        return result;
    };
    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(entries(0), (Entries{{"walker", 5}}));
    EXPECT_EQ(entries(1), (Entries{{"runner", 1}})) << "a later text replaces the round";
    EXPECT_EQ(entries(2), Entries{});
    // Entries keep the order in which the pieces were written.
    EXPECT_EQ(entries(3), (Entries{{"brute", 1}, {"walker", 2}}));
}

// --- the level as a whole ----------------------------------------------------------------------------------

TEST_F(LevelLoaderTest, DirectorAndCounterComeFirstThenElementsInDocumentOrder)
{
    // Expected: director and counter first, then every element in document order across layers;
    // the player marker is followed at once by an overlay, before the next element.
    load(SvgLevel()
             .layer("Floor")
             .rect(0, 0, 1000, 800, "floor:")
             .layer("Main")
             .rect(0, 0, 100, 25, "wall:")
             .rect(100, 0, 100, 25, "window:")
             .rect(200, 0, 100, 25, "door:")
             .rect(500, 500, 50, 50, "player_spawn")
             .rect(100, 700, 50, 50, "zombie_spawn")
             .rect(300, 300, 50, 50, "weapon_pickup: type=m9")
             .rect(0, 100, 25, 100, "wall:")
             .layer("Control")
             .text("zombie_spawn_rules: round 1 = 1 walker"));

    const std::vector<std::string> expected = {"director", "counter", "floor", "wall",   "window", "door",
                                               "player",   "overlay", "spawn", "pickup", "wall"};
    EXPECT_EQ(kinds(), expected);
}

TEST_F(LevelLoaderTest, OnlyTheFirstPlayerSpawnCreatesAPlayer)
{
    // The second marker repeats the first exactly and the third lies elsewhere; only the first
    // creates a player, at (125, 125).
    load(SvgLevel()
             .layer("Main")
             .rect(100, 100, 50, 50, "player_spawn")
             .rect(100, 100, 50, 50, "player_spawn")
             .rect(400, 200, 50, 50, "player_spawn"));
    EXPECT_EQ(all<Player>().size(), 1u);
    ASSERT_NE(Player::currentPlayer, nullptr);
    EXPECT_TRUE(near(Player::currentPlayer->getPosition(), {125.0f, 125.0f}));
}

TEST_F(LevelLoaderTest, LevelWithoutLayersHoldsTheDirectorAndCounterOnASizedGrid)
{
    // A 1000 by 500 level with no layers gives 40 columns and 20 rows, which is consistent with
    // cells 25 units wide.
    load(SvgLevel(1000, 500));

    EXPECT_EQ(kinds(), (std::vector<std::string>{"director", "counter"}));
    EXPECT_EQ(LevelGraph::instance()->getColumns(), 40);
    EXPECT_EQ(LevelGraph::instance()->getRows(), 20);
}

TEST_F(LevelLoaderTest, WallsAndDoorsBlockTheGridAndWindowsDoNot)
{
    struct Piece
    {
        const char* description;
        float x, y, width, height;
        bool blocks;
    };
    const Piece pieces[] = {
        {"wall:", 100, 100, 100, 50, true},
        {"door:", 300, 100, 50, 100, true},
        {"window:", 100, 300, 100, 25, false},
    };
    // The 500 by 500 level holds one wall, one door and one window in Main, none of them
    // overlapping.
    SvgLevel level(500, 500);
    level.layer("Main");
    for (const Piece& p : pieces)
        level.rect(p.x, p.y, p.width, p.height, p.description);
    load(level);

    const LevelGraph* graph = LevelGraph::instance();
    const float cell = LevelGraph::CELL_SIZE;
    for (const Piece& p : pieces)
        for (int row = 0; row < graph->getRows(); ++row)
            for (int column = 0; column < graph->getColumns(); ++column)
            {
                // Cell centre: column 4 with 25-unit cells gives cx = 112.5, which lies inside the
                // wall spanning x 100 to 200.
                const float cx = (column + 0.5f) * cell;
                const float cy = (row + 0.5f) * cell;
                // Only cells whose centre lies strictly inside the rect are checked; cells that
                // just touch an edge are skipped.
                if (cx > p.x && cx < p.x + p.width && cy > p.y && cy < p.y + p.height)
                {
                    EXPECT_EQ(graph->isBlocked(column, row), p.blocks)
                        << p.description << " cell " << column << ", " << row;
                }
            }
}

TEST_F(LevelLoaderTest, BadLevelsAreRefusedOnceTheDirectorIsIn)
{
    // Builds a Main layer holding one rect whose numbers are written as raw strings, so nan, inf
    // and 1e999 reach the file as written.
    auto main = [](const std::string& x, const std::string& width, const std::string& description)
    { return SvgLevel().layer("Main").rect(x, "10", width, "50", description).str(); };
    struct Case
    {
        const char* what;
        std::string contents;
        /// Empty: the level's own "could not load" message.
        std::string message;
    };
    // Besides bad XML, refused levels include non-finite offsets, positions and sizes, a finite
    // size of 3.4e38 and a position of -1.5e6. Weapon names are trimmed but matched in their case,
    // so " SMG " fails as SMG.
    const Case cases[] = {
        {"malformed", "<svg width=\"100\" height=\"100\"><g inkscape:label=\"Main\">", ""},
        {"not XML", "level one: a house", ""},
        {"empty", "", ""},
        {"offset not a number", SvgLevel().layer("Main", "translate(nan,0)").str(), ""},
        {"overflowing position", main("1e999", "50", "wall:"), ""},
        {"infinite size", main("10", "inf", "window:"), ""},
        {"not a number marker", main("nan", "50", "player_spawn"), ""},
        {"not a number second player marker",
         SvgLevel()
             .layer("Main")
             .rect(10, 10, 50, 50, "player_spawn")
             .rect("nan", "10", "50", "50", "player_spawn")
             .str(),
         ""},
        {"finite but absurd size", main("10", "3.4e38", "door: cost=750"), ""},
        {"position beyond ten kilometres", main("-1.5e6", "50", "wall:"), ""},
        {"undefined pickup weapon", main("10", "50", "weapon_pickup: type=bfg"),
         "Could not load weapon: bfg"},
        {"pickup weapon of other case", main("10", "50", "weapon_pickup: type= SMG "),
         "Could not load weapon: SMG"},
        {"pickup without a weapon", main("10", "50", "weapon_pickup"), "Could not load weapon: "},
        {"missing floor texture", main("10", "50", "floor: texture=none.png"),
         "Could not load resource: data/images/textures/none.png"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from no scene, so the scene checked below can only be the one this
        // failed load started.
        SceneManager::instance()->popAll();
        const std::string path = GameHarness::writeFile("bad-level.svg", c.contents);
        // An empty message in a case means the generic level message, which names the path the
        // file was written to.
        const std::string expected = c.message.empty() ? "Could not load level: " + path : c.message;
        EXPECT_EQ(thrownMessage([&] { harness_.startGame(path, false); }), expected) << c.what;
        ASSERT_NE(harness_.scene(), nullptr) << c.what;
        // Even after the throw, the scene exists with the director as its first object.
        EXPECT_EQ(kindOf(harness_.scene()->getObject(0)), "director") << c.what;
    }

    SceneManager::instance()->popAll();
    const std::string missing = "data/maps/no_such_level.svg";
    // A file that does not exist gets the same generic message, naming the missing path.
    EXPECT_EQ(thrownMessage([&] { harness_.startGame(missing, false); }), "Could not load level: " + missing);
    // After that refusal the scene holds only the director and counter.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"director", "counter"}));
}

// --- the rules a level plays by ----------------------------------------------------------------------------

TEST_F(LevelLoaderTest, TheRulesWordChoosesTheRulesAndAnythingElseIsClassic)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> texts;
        RuleSet expected;
    };
    // Each load starts from CLASSIC whatever was set before; then each known word, trimmed and in
    // any case, sets the rules in document order, and any other word is skipped. So "rules: hard"
    // ends CLASSIC, while "full" followed by "fun" stays FULL.
    const std::vector<Case> cases = {
        {"no rules element", {}, RuleSet::CLASSIC},
        {"full", {"rules: full"}, RuleSet::FULL},
        {"case and blanks ignored", {"rules:  Full "}, RuleSet::FULL},
        {"classic said", {"rules: classic"}, RuleSet::CLASSIC},
        {"an unknown word", {"rules: hard"}, RuleSet::CLASSIC},
        {"no word", {"rules:"}, RuleSet::CLASSIC},
        {"the last known word wins", {"rules: full", "rules: classic"}, RuleSet::CLASSIC},
        {"an unknown word changes nothing", {"rules: full", "rules: fun"}, RuleSet::FULL},
    };
    for (const Case& c : cases)
    {
        // Each load starts from the rules the one before left.
        LevelRules::set(RuleSet::FULL);
        SvgLevel level;
        // A player marker and a Control layer that receives this case's texts, if there are any.
        level.layer("Main").rect(100, 100, 50, 50, "player_spawn").layer("Control");
        for (const std::string& text : c.texts)
            level.text(text);
        load(level);
        EXPECT_EQ(LevelRules::current(), c.expected) << c.name;
    }
    // Puts the rules back to CLASSIC so later tests do not inherit FULL from the last case.
    LevelRules::set(RuleSet::CLASSIC);
}
