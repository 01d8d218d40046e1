/*
 * Whole games are run through GameHarness on SVG levels written by writeLevel. Each level has
 * zombie_spawn markers on a Main layer and, optionally, a "zombie_spawn_rules" text on a Control
 * layer. The ZombieSpawnController that the game places in the scene is found by scanning scene
 * objects with dynamic_cast, and so are the live zombies. The round is read from
 * RoundCounter::current, and time moves on through harness.frame. The tests check how rules turn
 * into spawns and rounds: repeating the last list with scaled strength and a shorter interval,
 * exact counts, the MAX_ALIVE_ZOMBIES cap, rounds that have no rule, and rule keys that are
 * rejected.
 */
#include "game/rounds/ZombieSpawnController.hpp"

#include "actors/Zombie.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/level/LevelLoader.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
/// Top-left corners of 50 by 50 markers and what they mark.
using Markers = std::vector<std::pair<sf::Vector2f, std::string>>;

/// A square level with the markers and, unless empty, the round rules; returns its path.
std::string writeLevel(const std::string& name, const Markers& markers, const std::string& rules,
                       int size = 1000)
{
    // The level is a square of the given side. Each marker becomes a 50 by 50 rectangle whose type
    // is the marker text.
    SvgLevel level(size, size);
    level.layer("Main");
    for (const auto& [at, type] : markers)
        level.rect(at.x, at.y, 50.0f, 50.0f, type);
    // An empty rules string writes no Control layer at all. Tests use this for levels that have no
    // rules.
    if (!rules.empty())
        level.layer("Control").text("zombie_spawn_rules: " + rules);
    return level.write(name);
}

ZombieSpawnController* directorOf(const Scene* scene)
{
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (auto* director = dynamic_cast<ZombieSpawnController*>(scene->getObject(i)))
            return director;
    return nullptr;
}

// Dead zombies are skipped, so after setDead(true) a zombie stops counting at once, even though it
// is still a scene object.
std::vector<Zombie*> zombiesIn(const Scene* scene)
{
    std::vector<Zombie*> zombies;
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (auto* zombie = dynamic_cast<Zombie*>(scene->getObject(i)); zombie && !zombie->isDead())
            zombies.push_back(zombie);
    return zombies;
}

std::map<std::string, int> kindsIn(const Scene* scene)
{
    std::map<std::string, int> kinds;
    for (const Zombie* zombie : zombiesIn(scene))
        ++kinds[zombie->getKindName()];
    return kinds;
}

std::uint32_t currentRound()
{
    // Gives 0 while no RoundCounter exists, so loops comparing rounds do not dereference null.
    return RoundCounter::current ? RoundCounter::current->getRound() : 0u;
}
} // namespace

TEST(ZombieSpawnControllerTest, PastItsLastRuleTheLastListRepeatsStrongerAndFaster)
{
    GameHarness harness;
    // Two rounds are defined. From round 3 on, the round 2 list of 2 runners comes back with
    // stronger zombies and a shorter spawn interval.
    Scene* scene = harness.startGame(writeLevel("two-rounds.svg", {{{100.0f, 100.0f}, "zombie_spawn"}},
                                                "round 1 = 1 walker, round 2 = 2 runner"),
                                     false);
    ZombieSpawnController* director = directorOf(scene);
    ASSERT_NE(director, nullptr);
    ASSERT_EQ(director->getDefinedRounds(), 2);

    struct Spawn
    {
        int frame;
        std::string kind;
        float health;
        float maxHealth;
        float speed;
    };
    struct Round
    {
        int startFrame = 0;
        float multiplier = 0.0f;
        float interval = 0.0f;
        std::vector<Spawn> spawns;
    };
    std::map<std::uint32_t, Round> rounds;
    // Round 1's multiplier and interval are read before any frame runs, because no round change
    // will be seen to record them.
    rounds[1].interval = director->getSpawnTimer().getDuration();
    rounds[1].multiplier = director->getStrengthMultiplier();
    // Every zombie is shot down as soon as it is seen, so each round ends after its last spawn.
    for (int frame = 1; frame <= 1000 && currentRound() < 5; ++frame)
    {
        const std::uint32_t before = currentRound();
        harness.frame();
        // When the round changes, the new round's start frame, multiplier and interval are
        // captured right after the frame that changed it.
        if (currentRound() != before)
            rounds[currentRound()] = {
                frame, director->getStrengthMultiplier(), director->getSpawnTimer().getDuration(), {}};
        for (Zombie* zombie : zombiesIn(scene))
        {
            rounds[currentRound()].spawns.push_back({frame, zombie->getKindName(), zombie->getHealth(),
                                                     zombie->getMaxHealth(), zombie->getSpeed()});
            // Because zombiesIn skips dead zombies, each zombie is recorded exactly once, in the
            // round during which it was first seen.
            zombie->setDead(true);
        }
    }
    ASSERT_EQ(currentRound(), 5u);

    struct Expected
    {
        std::uint32_t round;
        float multiplier;
        float interval;
        int framesApart; // single-precision steps of the interval
        std::string kind;
        int count;
        float health;
        float speed;
    };
    // The table fits interval = 2 / round seconds and multiplier = 1 + 0.1 × (round − 2) past the
    // last rule. For example, round 3 has runner health 45 × 1.1 = 49.5 and speed 3.2 × 1.1 =
    // 3.52. At 2/3 s the gap is 40 frames, and round 4's 0.5 s gives 30 frames.
    const Expected expected[] = {
        {1, 1.0f, 2.0f, 121, "walker", 1, 70.0f, 1.2f},
        {2, 1.0f, 1.0f, 61, "runner", 2, 45.0f, 3.2f},
        {3, 1.1f, 2.0f / 3.0f, 40, "runner", 2, 49.5f, 3.52f},
        {4, 1.2f, 0.5f, 30, "runner", 2, 54.0f, 3.84f},
    };
    for (const Expected& e : expected)
    {
        SCOPED_TRACE("round " + std::to_string(e.round));
        const Round& r = rounds[e.round];
        EXPECT_FLOAT_EQ(r.multiplier, e.multiplier);
        EXPECT_FLOAT_EQ(r.interval, e.interval);
        ASSERT_EQ(r.spawns.size(), static_cast<std::size_t>(e.count));
        int previous = r.startFrame;
        for (const Spawn& spawn : r.spawns)
        {
            EXPECT_EQ(spawn.kind, e.kind);
            EXPECT_FLOAT_EQ(spawn.health, e.health);
            EXPECT_FLOAT_EQ(spawn.maxHealth, e.health);
            EXPECT_FLOAT_EQ(spawn.speed, e.speed);
            // Round 1's first zombie comes at once: the timer starts out expired.
            if (e.round > 1 || spawn.frame != 1)
            {
                // Each gap is measured from the previous spawn, or from the frame the round began.
                // This is why the first spawn of a later round also has to wait one full interval.
                EXPECT_EQ(spawn.frame - previous, e.framesApart);
            }
            previous = spawn.frame;
        }
    }
}

TEST(ZombieSpawnControllerTest, ThreeOfOneKindAndOneOfAnotherSpawnExactlyFour)
{
    GameHarness harness;
    Scene* scene = harness.startGame(
        writeLevel("four.svg", {{{100.0f, 100.0f}, "zombie_spawn"}, {{800.0f, 800.0f}, "zombie_spawn"}},
                   "round 1 = 3 walker + 1 runner, round 2 = 5 brute"),
        false);
    // Four spawns two seconds apart, then two more intervals in which nothing may come.
    harness.frame(1 + 5 * 121);
    EXPECT_EQ(kindsIn(scene), (std::map<std::string, int>{{"walker", 3}, {"runner", 1}}));
    EXPECT_EQ(currentRound(), 1u) << "the round lasts while its zombies live";
}

TEST(ZombieSpawnControllerTest, FiftyLiveZombiesHoldBackTheNextUntilOneDies)
{
    GameHarness harness;
    Scene* scene = harness.startGame(
        writeLevel("crowd.svg", {{{975.0f, 975.0f}, "zombie_spawn"}}, "round 1 = 100 walker", 2000), false);
    ASSERT_EQ(MAX_ALIVE_ZOMBIES, 50);
    // 49 already in the building; the director's first spawn makes 50.
    std::vector<Zombie*> placed;
    for (int i = 0; i < 49; ++i)
    {
        // addObject hands back a pointer of the added type. It is kept so that one of these
        // zombies can be killed later.
        Zombie* zombie = scene->addObject(ZombieRegistry::instance()->createZombie("walker"));
        zombie->setPosition(100.0f + 100.0f * static_cast<float>(i % 7),
                            100.0f + 100.0f * static_cast<float>(i / 7));
        placed.push_back(zombie);
    }
    harness.frame();
    ASSERT_EQ(zombiesIn(scene).size(), 50u);

    // Two more spawn intervals pass without a spawn.
    harness.frame(250);
    EXPECT_EQ(zombiesIn(scene).size(), 50u);

    placed.front()->setDead(true);
    harness.frame();
    EXPECT_EQ(zombiesIn(scene).size(), 49u);
    int refilledAfter = 0;
    // The loop allows 130 frames, a little more than one 2-second interval, for the next spawn to
    // fill the free place.
    for (int frame = 1; frame <= 130 && refilledAfter == 0; ++frame)
    {
        harness.frame();
        if (zombiesIn(scene).size() == 50u)
            refilledAfter = frame;
    }
    EXPECT_GT(refilledAfter, 0) << "a new zombie comes at the next spawn time";
    harness.frame(250);
    EXPECT_EQ(zombiesIn(scene).size(), 50u);
    // Only a few of the 100 walkers have spawned, so round 1 is still running.
    EXPECT_EQ(currentRound(), 1u);
}

TEST(ZombieSpawnControllerTest, RoundsWithoutRulesPassInTheFirstFrames)
{
    GameHarness harness;
    // Rounds 1 and 2 have no rule and each pass in a single frame. Round 3 is the first round that
    // spawns anything.
    Scene* scene = harness.startGame(
        writeLevel("late.svg", {{{100.0f, 100.0f}, "zombie_spawn"}}, "round 3 = 1 walker"), false);
    harness.frame();
    EXPECT_EQ(currentRound(), 2u);
    harness.frame();
    EXPECT_EQ(currentRound(), 3u);
    // Round 3 lets its zombies in every 2/3 s, 40 steps.
    harness.frame(39);
    EXPECT_TRUE(zombiesIn(scene).empty());
    harness.frame();
    ASSERT_EQ(zombiesIn(scene).size(), 1u);
    EXPECT_EQ(zombiesIn(scene).front()->getKindName(), "walker");
    EXPECT_FLOAT_EQ(zombiesIn(scene).front()->getMaxHealth(), 70.0f) << "a defined round is not scaled";
    EXPECT_EQ(currentRound(), 3u);
}

// The controller exists even without spawn points or rules, and reports zero of whatever is
// missing. Every case adds a player_spawn marker so only the zombie setup varies. With either part
// missing, 300 frames bring no zombie and no new round.
TEST(ZombieSpawnControllerTest, WithoutSpawnPointsOrRulesNothingSpawnsAndNoRoundPasses)
{
    struct Case
    {
        const char* name;
        bool spawnPoints;
        bool rules;
    };
    const Case cases[] = {
        {"rules only", false, true}, {"spawn points only", true, false}, {"neither", false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Markers markers = {{{475.0f, 475.0f}, "player_spawn"}};
        if (c.spawnPoints)
            markers.push_back({{100.0f, 100.0f}, "zombie_spawn"});
        GameHarness harness;
        Scene* scene =
            harness.startGame(writeLevel("idle.svg", markers, c.rules ? "round 1 = 2 walker" : ""), false);
        ZombieSpawnController* director = directorOf(scene);
        ASSERT_NE(director, nullptr);
        EXPECT_EQ(director->getSpawnPointCount(), c.spawnPoints ? 1u : 0u);
        EXPECT_EQ(director->getDefinedRounds(), c.rules ? 1 : 0);
        harness.frame(300);
        EXPECT_TRUE(zombiesIn(scene).empty());
        EXPECT_EQ(currentRound(), 1u);
    }
}

TEST(ZombieSpawnControllerTest, RulesForRoundZeroOrBelowAreIgnored)
{
    struct Case
    {
        const char* key;
        bool accepted;
    };
    const Case cases[] = {{"round 0", false},
                          {"round -2", false},
                          {"round 1", true},
                          {"round 1000", true},
                          {"round 1001", false}};
    for (const Case& c : cases)
    {
        RoundRule rule;
        // parseRoundRule accepts round numbers from 1 to 1000 only. For example, "round 1001" is
        // rejected just like "round 0".
        EXPECT_EQ(LevelLoader::parseRoundRule(c.key, "2 brute", rule), c.accepted) << c.key;
    }

    GameHarness harness;
    // The level's rejected keys are dropped, so only round 1 is defined. getRoundTemplates()[0]
    // then holds round 1's single entry, and no brutes ever appear.
    Scene* scene = harness.startGame(writeLevel("round-zero.svg", {{{100.0f, 100.0f}, "zombie_spawn"}},
                                                "round 0 = 4 brute, round -1 = 4 brute, round 1 = 1 walker"),
                                     false);
    ZombieSpawnController* director = directorOf(scene);
    ASSERT_NE(director, nullptr);
    ASSERT_EQ(director->getDefinedRounds(), 1);
    const std::vector<SpawnEntry>& entries = director->getRoundTemplates()[0].getEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "walker");
    EXPECT_EQ(entries[0].count, 1);
    harness.frame(300);
    EXPECT_EQ(kindsIn(scene), (std::map<std::string, int>{{"walker", 1}}));
    EXPECT_EQ(currentRound(), 1u);
}
