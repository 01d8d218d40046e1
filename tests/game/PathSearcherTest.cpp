/*
 * Checks PathSearcher against TableGraph, a PathGraph whose edges and per-state estimates are set
 * by hand and which counts how often the searcher asks for a state's neighbours. The fixture's
 * solve seeds the output path with 99 and the cost with -1, so each result must visibly overwrite
 * them. The tests cover the cheapest route, unusable edge costs, equal start and end, sparse large
 * state numbers, the neighbour cache and reset, an overestimating heuristic, and repeated
 * searches.
 */
#include "game/nav/PathSearcher.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <vector>

namespace
{
/// A graph written out edge by edge, with an optional per-state heuristic.
class TableGraph : public PathGraph
{
public:
    void addEdge(int from, int to, float cost) { edges[from].push_back({to, cost}); }

    float leastCostEstimate(int stateStart, int) override
    {
        // A state with no estimate gives 0, so by default only edge costs guide the search.
        const auto found = estimates.find(stateStart);
        return found == estimates.end() ? 0.0f : found->second;
    }
    void adjacentCost(int state, std::vector<StateCost>* adjacent) override
    {
        // Counted so a test can tell neighbour lists served from the searcher's cache apart from
        // fresh queries.
        ++adjacentCalls;
        const auto found = edges.find(state);
        // A state with no edges adds nothing and is a dead end.
        if (found != edges.end())
            adjacent->insert(adjacent->end(), found->second.begin(), found->second.end());
    }
    void printStateInfo(int) override {}

    std::map<int, std::vector<StateCost>> edges;
    std::map<int, float> estimates;
    int adjacentCalls = 0;
};

class PathSearcherTest : public ::testing::Test
{
protected:
    int solve(int start, int end)
    {
        // Sentinel values that a correct result must replace, even on failure.
        path_ = {99};
        cost_ = -1.0f;
        return searcher_.solve(start, end, &path_, &cost_);
    }

    TableGraph graph_;
    PathSearcher searcher_{&graph_};
    std::vector<int> path_;
    float cost_ = 0.0f;
};
} // namespace

TEST_F(PathSearcherTest, TakesTheCheaperOfTwoRoutesAndReportsBothEnds)
{
    graph_.addEdge(0, 1, 1.0f);
    graph_.addEdge(1, 3, 5.0f);
    graph_.addEdge(0, 2, 2.0f);
    graph_.addEdge(2, 3, 2.0f);

    ASSERT_EQ(solve(0, 3), PathSearcher::SOLVED);
    EXPECT_EQ(path_, (std::vector<int>{0, 2, 3}));
    // The route through 2 costs 2 + 2 = 4, beating 1 + 5 = 6 through 1.
    EXPECT_FLOAT_EQ(cost_, 4.0f);
}

TEST_F(PathSearcherTest, NeverTakesAnImpassableEdge)
{
    // A cost of FLT_MAX is treated as impassable: the direct edge is passed over for the 10 + 10
    // route.
    graph_.addEdge(0, 3, FLT_MAX);
    graph_.addEdge(0, 1, 10.0f);
    graph_.addEdge(1, 3, 10.0f);
    ASSERT_EQ(solve(0, 3), PathSearcher::SOLVED);
    EXPECT_EQ(path_, (std::vector<int>{0, 1, 3}));

    graph_.edges[1] = {{3, FLT_MAX}};
    // Needed because neighbour lists are cached between searches, as ResetMakesItAskTheGraphAgain
    // shows.
    searcher_.reset();
    EXPECT_EQ(solve(0, 3), PathSearcher::NO_SOLUTION);
    EXPECT_TRUE(path_.empty());
    // With no route, the path is emptied and the cost set to 0.
    EXPECT_EQ(cost_, 0.0f);
}

TEST_F(PathSearcherTest, IgnoresEdgesNoSearchCanUse)
{
    // NaN, negative and infinite costs, and an edge to a negative state, are all unusable, so none
    // of goals 1, 2 and 3 can be reached.
    graph_.addEdge(0, 1, std::nanf(""));
    graph_.addEdge(0, 2, -1.0f);
    graph_.addEdge(0, -5, 1.0f);
    graph_.addEdge(0, 3, INFINITY);
    for (const int goal : {1, 2, 3})
        EXPECT_EQ(solve(0, goal), PathSearcher::NO_SOLUTION) << "goal " << goal;
}

TEST_F(PathSearcherTest, SameStartAndEndIsReportedAndGivesNoPath)
{
    graph_.addEdge(0, 1, 1.0f);
    EXPECT_EQ(solve(1, 1), PathSearcher::START_END_SAME);
    EXPECT_TRUE(path_.empty());
    EXPECT_EQ(cost_, 0.0f);
}

TEST_F(PathSearcherTest, GrowsToStatesFarBeyondItsFirstAllocation)
{
    // A chain 0 -> 1000 -> 5000 -> 100000 with no size given up front.
    graph_.addEdge(0, 1000, 1.0f);
    graph_.addEdge(1000, 5000, 1.0f);
    graph_.addEdge(5000, 100000, 1.0f);
    ASSERT_EQ(solve(0, 100000), PathSearcher::SOLVED);
    EXPECT_EQ(path_, (std::vector<int>{0, 1000, 5000, 100000}));
    // The chain has no edges backwards, and state 7777777 never appears in the graph.
    EXPECT_EQ(solve(100000, 0), PathSearcher::NO_SOLUTION);
    EXPECT_EQ(solve(0, 7777777), PathSearcher::NO_SOLUTION);
}

TEST_F(PathSearcherTest, ResetMakesItAskTheGraphAgain)
{
    graph_.addEdge(0, 1, 1.0f);
    graph_.addEdge(1, 2, 1.0f);
    graph_.addEdge(0, 2, 5.0f);
    ASSERT_EQ(solve(0, 2), PathSearcher::SOLVED);
    EXPECT_EQ(path_, (std::vector<int>{0, 1, 2}));

    // Cached edges keep serving until the owner says the graph changed.
    const int callsBefore = graph_.adjacentCalls;
    graph_.edges[1] = {{2, 50.0f}};
    ASSERT_EQ(solve(0, 2), PathSearcher::SOLVED);
    // No new neighbour queries were made, so the cached 1 -> 2 edge of cost 1 still served this
    // search.
    EXPECT_EQ(graph_.adjacentCalls, callsBefore);

    searcher_.reset();
    ASSERT_EQ(solve(0, 2), PathSearcher::SOLVED);
    // After the reset, 1 -> 2 costs 50, so the direct edge at 5 is cheapest.
    EXPECT_EQ(path_, (std::vector<int>{0, 2}));
    EXPECT_FLOAT_EQ(cost_, 5.0f);
}

TEST_F(PathSearcherTest, ImprovesAStateClosedTooEarlyByAnOverestimate)
{
    // The estimate makes 1 look hopeless, so 2 is closed at cost 10 before 1 shows a route to it costing 2.
    graph_.addEdge(0, 1, 1.0f);
    graph_.addEdge(0, 2, 10.0f);
    graph_.addEdge(1, 2, 1.0f);
    graph_.addEdge(2, 3, 30.0f);
    // State 1 scores 1 + 20 = 21 against 10 for state 2, so 2 closes first at cost 10. It must
    // then be reopened at cost 2 through 1, making goal 3 cost 32 instead of 40.
    graph_.estimates = {{1, 20.0f}};

    ASSERT_EQ(solve(0, 3), PathSearcher::SOLVED);
    EXPECT_EQ(path_, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(cost_, 32.0f);
}

TEST_F(PathSearcherTest, RepeatedSearchesGiveTheSameAnswer)
{
    // A 20x20 grid with unit steps, searched many times so that stale stamps would show.
    const int size = 20;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            if (x + 1 < size)
                graph_.addEdge(y * size + x, y * size + x + 1, 1.0f);
            if (y + 1 < size)
                graph_.addEdge(y * size + x, (y + 1) * size + x, 1.0f);
        }
    for (int round = 0; round < 3; ++round)
        for (int goal = 1; goal < size * size; goal += 37)
        {
            ASSERT_EQ(solve(0, goal), PathSearcher::SOLVED) << "goal " << goal;
            // Edges only go right and down, so the cheapest cost to goal g is its column plus its
            // row; for example, g = 38 is column 18, row 1, cost 19, and a path of 20 states.
            EXPECT_FLOAT_EQ(cost_, static_cast<float>(goal % size + goal / size)) << "goal " << goal;
            EXPECT_EQ(path_.size(), static_cast<std::size_t>(goal % size + goal / size + 1))
                << "goal " << goal;
        }
}
