#include "game/rounds/SpawnList.hpp"

#include "core/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace
{
/// Draws until the list runs out (or a bound is reached) and returns the names in order.
std::vector<std::string> drawAll(SpawnList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < 100 && !list.isExhausted(); ++i)
        names.push_back(list.drawRandom());
    return names;
}

std::map<std::string, int> tally(const std::vector<std::string>& names)
{
    std::map<std::string, int> counts;
    for (const std::string& name : names)
        ++counts[name];
    return counts;
}
} // namespace

TEST(SpawnListTest, DrawsEveryListedZombieExactlyOnce)
{
    seedRandomForTests(3);
    SpawnList list;
    list.addEntry("walker", 3);
    list.addEntry("runner", 1);
    ASSERT_EQ(list.totalCount(), 4);
    const std::vector<std::string> names = drawAll(list);
    EXPECT_EQ(tally(names), (std::map<std::string, int>{{"walker", 3}, {"runner", 1}}));
    EXPECT_TRUE(list.isExhausted());
    EXPECT_EQ(list.totalCount(), 0);
}

TEST(SpawnListTest, DrawsAreWeightedByTheCountsStillRemaining)
{
    // Weighting by what remains makes every order of 3 walkers and 1 runner equally likely,
    // so the runner comes out at each of the four places about a quarter of the time.
    seedRandomForTests(11);
    constexpr int TRIALS = 4000;
    std::array<int, 4> runnerAt{};
    for (int trial = 0; trial < TRIALS; ++trial)
    {
        SpawnList list;
        list.addEntry("walker", 3);
        list.addEntry("runner", 1);
        const std::vector<std::string> names = drawAll(list);
        ASSERT_EQ(names.size(), 4u);
        const auto runner = std::find(names.begin(), names.end(), "runner");
        ASSERT_NE(runner, names.end());
        ++runnerAt[static_cast<std::size_t>(runner - names.begin())];
    }
    // A quarter is 1000 with a standard deviation of about 27.
    for (std::size_t place = 0; place < runnerAt.size(); ++place)
    {
        EXPECT_GT(runnerAt[place], 880) << "place " << place;
        EXPECT_LT(runnerAt[place], 1120) << "place " << place;
    }
}

TEST(SpawnListTest, ZeroAndNegativeCountsAreNeverDrawnAndTheListStillEmpties)
{
    seedRandomForTests(5);
    SpawnList list;
    list.addEntry("brute", -5);
    list.addEntry("walker", 2);
    list.addEntry("crawler", 0);
    list.addEntry("runner", 1);
    EXPECT_FALSE(list.isExhausted());
    const std::vector<std::string> names = drawAll(list);
    EXPECT_EQ(tally(names), (std::map<std::string, int>{{"walker", 2}, {"runner", 1}}));
    EXPECT_TRUE(list.isExhausted());

    SpawnList nothing;
    nothing.addEntry("walker", 0);
    EXPECT_TRUE(nothing.isExhausted());
    EXPECT_TRUE(SpawnList().isExhausted());
}
