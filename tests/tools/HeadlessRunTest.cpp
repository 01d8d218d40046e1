// A run whose images are headless must decide exactly as one with textures: sprite sizes feed origins,
// body sizes and stretched walls, so any difference would change the game.
#include "core/Picture.hpp"
#include "game/level/LevelLoader.hpp"
#include "mapcheck/MapCheck.hpp"
#include "mapcheck/MapReport.hpp"
#include "objects/PhysicalObject.hpp"
#include "objects/Scene.hpp"
#include "sim/SimOptions.hpp"
#include "sim/SimRunner.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedImageMode.hpp"
#include "support/SourceTree.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
/// Reaches a death and the restart after it with seed 1, so the game-over notice and a second level load
/// are in the run too.
/// The novice on Hard dies in round 5 on this seed, so the run holds a death and a restart.
constexpr std::int64_t BOT_FRAMES = 12000;
constexpr const char* BOT_SEED = "1";

void put(std::ostream& out, const char* name, sf::Vector2f value)
{
    out << ' ' << name << '=' << value.x << ',' << value.y;
}

/// Everything of an object that sizes or places it: its sprite's geometry and its body's fixtures.
std::string geometryOf(const Object& object)
{
    std::ostringstream out;
    out << std::setprecision(9) << typeid(object).name() << " '" << object.getName() << "'";
    put(out, "at", object.getPosition());
    out << " turned=" << object.getRotation();
    if (const sf::Sprite* sprite = object.getSprite())
    {
        const sf::IntRect rect = sprite->getTextureRect();
        out << " rect=" << rect.left << ',' << rect.top << ',' << rect.width << ',' << rect.height;
        put(out, "size", object.getSpriteSize());
        put(out, "origin", sprite->getOrigin());
        put(out, "scale", sprite->getScale());
        put(out, "sprite", sprite->getPosition());
    }
    if (const auto* physical = dynamic_cast<const PhysicalObject*>(&object); physical && physical->getBody())
        for (const b2Fixture* f = physical->getBody()->GetFixtureList(); f; f = f->GetNext())
        {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, physical->getBody()->GetTransform(), 0);
            out << " fixture=" << box.lowerBound.x << ',' << box.lowerBound.y << ',' << box.upperBound.x << ','
                << box.upperBound.y;
        }
    return out.str();
}

/// The shipped level with its HUD, a few frames in.
std::vector<std::string> shippedLevelGeometry(bool headless)
{
    ScopedImageMode mode(headless);
    GameHarness harness;
    harness.startGame();
    harness.frame(3);
    std::vector<std::string> objects;
    for (std::size_t i = 0; i < harness.scene()->getObjectCount(); ++i)
        objects.push_back(geometryOf(*harness.scene()->getObject(i)));
    return objects;
}

struct BotRun
{
    std::vector<std::string> log;
    RunTotals totals;
};

BotRun botRun(bool headless)
{
    ScopedImageMode mode(headless);
    std::ostringstream out;
    const SimResult result = SimRunner(SimOptions::parse({"--bot", "--bot-profile", "novice", "--difficulty", "hard", "--seed",
                                                          BOT_SEED, "--frames", std::to_string(BOT_FRAMES),
                                                          "--restart-on-death"}),
                                       out)
                                 .run();
    return {result.log, result.totals};
}

/// The checker's report and object listing.
std::string mapCheckOf(const std::string& map, bool headless)
{
    ScopedImageMode mode(headless);
    MapCheck check;
    MapReport report;
    std::ostringstream out;
    out << "status " << check.run(map, report) << '\n';
    report.print(out, map);
    for (const std::string& line : check.listing())
        out << line << '\n';
    return out.str();
}
} // namespace

TEST(HeadlessRunTest, ShippedLevelHasTheSameObjectsWithoutTextures)
{
    const std::vector<std::string> drawn = shippedLevelGeometry(false);
    ASSERT_GE(drawn.size(), 50u);
    const std::vector<std::string> headless = shippedLevelGeometry(true);
    ASSERT_EQ(headless.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(headless[i], drawn[i]) << "object " << i;
}

TEST(HeadlessRunTest, BotRunDecidesTheSameWithoutTextures)
{
    const BotRun drawn = botRun(false);
    ASSERT_GE(drawn.totals.deaths, 1) << "the run no longer reaches a death and a restart";
    ASSERT_GE(drawn.totals.restarts, 1);
    const BotRun headless = botRun(true);
    EXPECT_EQ(headless.log, drawn.log);
    EXPECT_EQ(headless.totals.frames, drawn.totals.frames);
    EXPECT_EQ(headless.totals.kills, drawn.totals.kills);
    EXPECT_EQ(headless.totals.points, drawn.totals.points);
    EXPECT_EQ(headless.totals.longestQuiet, drawn.totals.longestQuiet);
}

TEST(HeadlessRunTest, MapCheckReportsAndListsTheSameWithoutTextures)
{
    for (const std::string& map : {std::string(LEVEL_FILE), sourceFile("tests/tools/fixtures/broken_map.svg")})
    {
        ASSERT_TRUE(std::filesystem::is_regular_file(map)) << map;
        const std::string drawn = mapCheckOf(map, false);
        EXPECT_EQ(mapCheckOf(map, true), drawn) << map;
    }
}
