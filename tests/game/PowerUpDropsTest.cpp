/*
 * Exercises PowerUpDrops, which decides from DropRules and a seed whether a kill drops a power-up
 * and of which kind. The drops() helper feeds a run of kills at zero points and collects whatever
 * fell. The tests cover the per-round cap and its renewal by startRound, drops at points
 * thresholds, a bag that hands out every kind once before repeating, and a carpenter held back
 * while every window is whole. They also check that seeds spread the first kind evenly and that
 * one seed repeats exactly.
 */
#include "game/rounds/PowerUpDrops.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int KINDS = static_cast<int>(PowerUpKind::COUNT);

/// Rules where every kill drops, until the cap.
DropRules everyKill(int cap = 4)
{
    // With a chance of 1, every kill drops until the round's cap is reached.
    DropRules rules;
    rules.maxPerRound = cap;
    rules.pointsStep = 0;
    rules.chancePerKill = 1.0f;
    return rules;
}

std::vector<PowerUpKind> drops(PowerUpDrops& drops, int kills, bool windowsDown)
{
    std::vector<PowerUpKind> seen;
    for (int kill = 0; kill < kills; ++kill)
        if (const auto kind = drops.onKill(0, windowsDown))
            seen.push_back(*kind);
    return seen;
}
} // namespace

TEST(PowerUpDropsTest, AtMostTheCapEachRound)
{
    struct Case
    {
        int cap;
        int kills;
        int dropped;
    };
    // Each case is {cap, kills, expected drops}; a cap of 0 means no drops at all, and fewer kills
    // than the cap give one drop per kill.
    const Case cases[] = {{4, 10, 4}, {4, 3, 3}, {0, 10, 0}, {1, 5, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("cap " + std::to_string(c.cap) + ", " + std::to_string(c.kills) + " kills");
        PowerUpDrops dropper(everyKill(c.cap), 7);
        EXPECT_EQ(static_cast<int>(drops(dropper, c.kills, true).size()), c.dropped);
        // A new round resets the count, so the same number drops again.
        dropper.startRound();
        EXPECT_EQ(static_cast<int>(drops(dropper, c.kills, true).size()), c.dropped) << "again next round";
    }
}

TEST(PowerUpDropsTest, PointsThresholdsDropOncePerStepWithoutLuck)
{
    DropRules rules;
    rules.pointsStep = 2000;
    rules.chancePerKill = 0.0f;
    rules.maxPerRound = 100;
    PowerUpDrops dropper(rules, 3);
    // With a step of 2000, a kill drops when its points reach a new multiple: 2000 and 4000 drop,
    // while 2100 and 3999 do not. 9000 drops only once although it passes both 6000 and 8000, and
    // 10000 drops again.
    const std::pair<std::int64_t, bool> kills[] = {{1999, false}, {2000, true}, {2100, false}, {3999, false},
                                                   {4000, true},  {9000, true}, {9999, false}, {10000, true}};
    for (const auto& [points, drops] : kills)
        EXPECT_EQ(dropper.onKill(points, true).has_value(), drops) << points << " points";
}

TEST(PowerUpDropsTest, TheBagGivesEveryKindOnceBeforeAnyTwice)
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed)
    {
        SCOPED_TRACE(seed);
        PowerUpDrops dropper(everyKill(100), seed);
        const std::vector<PowerUpKind> seen = drops(dropper, 3 * KINDS, true);
        for (int round = 0; round < 3; ++round)
        {
            // Each consecutive block of KINDS drops must hold every kind exactly once.
            const std::set<PowerUpKind> filled(seen.begin() + round * KINDS,
                                               seen.begin() + (round + 1) * KINDS);
            EXPECT_EQ(static_cast<int>(filled.size()), KINDS) << "bag " << round;
        }
    }
}

TEST(PowerUpDropsTest, ACarpenterWaitsWhileEveryWindowIsWhole)
{
    PowerUpDrops dropper(everyKill(1000), 11);
    // 200 kills with no window down must never give a carpenter.
    const std::vector<PowerUpKind> whole = drops(dropper, 200, false);
    for (const PowerUpKind kind : whole)
        EXPECT_NE(kind, PowerUpKind::CARPENTER);
    // The one left waiting comes first once a window is down.
    const auto next = dropper.onKill(0, true);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(*next, PowerUpKind::CARPENTER);
}

TEST(PowerUpDropsTest, TheFirstKindIsUniformOverSeedsAndASeedRepeats)
{
    constexpr int SEEDS = 5000;
    std::array<int, KINDS> first{};
    for (std::uint32_t seed = 1; seed <= SEEDS; ++seed)
    {
        PowerUpDrops dropper(everyKill(), seed);
        // Counts which kind each seed drops first.
        ++first[static_cast<std::size_t>(*dropper.onKill(0, true))];
    }
    // Binomial(5000, 1/5): mean 1000, sd about 28; five sd either way fails a fair bag about once in
    // three million runs.
    const double mean = SEEDS / static_cast<double>(KINDS);
    const double sd = std::sqrt(SEEDS * (1.0 / KINDS) * (1.0 - 1.0 / KINDS));
    for (int kind = 0; kind < KINDS; ++kind)
        EXPECT_LE(std::abs(first[static_cast<std::size_t>(kind)] - mean), 5.0 * sd) << "kind " << kind;

    PowerUpDrops a(everyKill(100), 42);
    PowerUpDrops b(everyKill(100), 42);
    // Two droppers built with the same rules and seed give identical sequences.
    EXPECT_EQ(drops(a, 40, true), drops(b, 40, true));
}

TEST(PowerUpDropsTest, TheChancePerKillIsKept)
{
    DropRules rules;
    rules.pointsStep = 0;
    rules.chancePerKill = 0.1f;
    rules.maxPerRound = 1000000;
    PowerUpDrops dropper(rules, 5);
    constexpr int KILLS = 20000;
    const int dropped = static_cast<int>(drops(dropper, KILLS, true).size());
    // Binomial(20000, 0.1): mean 2000, sd about 42; five sd either way.
    EXPECT_NEAR(dropped, 2000, 5 * 42);
}
