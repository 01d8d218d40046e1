/*
 * Checks PathSearcher on DrawnGrid, a PathGraph drawn in characters. Each random grid is built
 * twice from the same lines. One offers its GridLayout so the searcher can walk the cells, the
 * other returns null so it must use adjacentCost. With a zero estimate the second search is plain
 * Dijkstra and serves as the optimum the first must match. Costs are integers scaled by 0.1: a
 * straight step costs 1.0, a diagonal 1.4, and a '+' cell adds 3.0 on entry.
 */
#include "game/nav/PathSearcher.hpp"

#include "core/Random.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

namespace
{
/// A grid drawn in characters: '#' is never entered, '+' costs extra to enter, anything else is plain.
/// It answers adjacentCost from the same cells, and offers its layout only when asked to, so that one
/// instance can be searched cell by cell and the other through its edges.
class DrawnGrid : public PathGraph
{
public:
    static constexpr std::uint32_t STRAIGHT = 10;
    static constexpr std::uint32_t DIAGONAL = 14;
    static constexpr std::uint32_t EXTRA = 30;

    DrawnGrid(const std::vector<std::string>& lines, bool offerLayout) : offerLayout_(offerLayout)
    {
        layout_.rows = static_cast<int>(lines.size());
        layout_.columns = static_cast<int>(lines.front().size());
        // Pads a ring of BLOCKED cells around the grid, so every neighbour of an on-grid cell has
        // an entry.
        cells_.assign(static_cast<std::size_t>(layout_.columns + 2) * (layout_.rows + 2),
                      GridLayout::BLOCKED);
        for (int row = 0; row < layout_.rows; ++row)
            for (int column = 0; column < layout_.columns; ++column)
                set(column, row, lines[row][column]);
        // Points into cells_, so set() after building changes what the layout shows too.
        layout_.enterCost = cells_.data();
        layout_.highestEnterCost = EXTRA;
        layout_.straightCost = STRAIGHT;
        layout_.diagonalCost = DIAGONAL;
        layout_.unitCost = 0.1;
    }

    void set(int column, int row, char drawn)
    {
        // '#' is blocked, '+' costs EXTRA more to enter, anything else costs nothing extra.
        cells_[cell(column, row)] = drawn == '#' ? GridLayout::BLOCKED : drawn == '+' ? EXTRA : 0;
    }

    // A zero estimate makes the search uninformed, so the costs it finds are optimal.
    float leastCostEstimate(int, int) override { return 0.0f; }
    // Lists the up to eight on-grid neighbours. Only the cell entered sets the extra, so a blocked
    // cell can still be left. Example: a diagonal into '+' costs (14 + 30) * 0.1 = 4.4; entering
    // '#' gives FLT_MAX.
    void adjacentCost(int state, std::vector<StateCost>* adjacent) override
    {
        // States count row by row without the border: state = row * columns + column.
        const int column = state % layout_.columns;
        const int row = state / layout_.columns;
        for (int down = -1; down <= 1; ++down)
            for (int across = -1; across <= 1; ++across)
            {
                const bool onGrid = column + across >= 0 && column + across < layout_.columns &&
                                    row + down >= 0 && row + down < layout_.rows;
                if ((across == 0 && down == 0) || !onGrid)
                    continue;
                const std::uint16_t extra = cells_[cell(column + across, row + down)];
                const std::uint32_t base = across != 0 && down != 0 ? DIAGONAL : STRAIGHT;
                const int next = (row + down) * layout_.columns + column + across;
                adjacent->push_back({next, extra == GridLayout::BLOCKED
                                               ? FLT_MAX
                                               : static_cast<float>((base + extra) * layout_.unitCost)});
            }
    }
    void printStateInfo(int) override {}
    const GridLayout* gridLayout() override { return offerLayout_ ? &layout_ : nullptr; }

    int state(int column, int row) const { return row * layout_.columns + column; }
    int stateCount() const { return layout_.columns * layout_.rows; }

private:
    std::size_t cell(int column, int row) const
    {
        // Shifts by one row and one column past the border: on a 3-column grid, cell (0, 0) is 1 *
        // 5 + 1 = 6.
        return static_cast<std::size_t>(row + 1) * (layout_.columns + 2) + column + 1;
    }

    bool offerLayout_;
    GridLayout layout_;
    std::vector<std::uint16_t> cells_;
};

std::vector<std::string> randomLines(int columns, int rows, double walls, double extra, std::uint32_t seed)
{
    Random random(seed);
    std::vector<std::string> lines(rows, std::string(columns, '.'));
    for (std::string& line : lines)
        for (char& c : line)
        {
            const double r = random.uniformFloat(0.0f, 1.0f);
            // Roughly a walls fraction of cells become '#', the next extra fraction '+', the rest
            // '.'.
            c = r < walls ? '#' : r < walls + extra ? '+' : '.';
        }
    return lines;
}

/// The path runs from start to end through neighbours, never over an impassable edge, costing its edges.
void expectValidPath(DrawnGrid& graph, const std::vector<int>& path, int start, int end, float cost)
{
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), end);
    double summed = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        std::vector<StateCost> adjacent;
        graph.adjacentCost(path[i - 1], &adjacent);
        // Starts at FLT_MAX so a step to a non-neighbour, or into a blocked cell, fails the assert
        // below.
        float step = FLT_MAX;
        for (const StateCost& edge : adjacent)
            if (edge.state == path[i])
                step = edge.cost;
        ASSERT_LT(step, FLT_MAX) << "step " << i << " from " << path[i - 1] << " to " << path[i];
        summed += step;
    }
    // The sum must match the reported cost within one part in a thousand.
    EXPECT_NEAR(cost, summed, 1e-3 * std::max(1.0, summed));
}
} // namespace

TEST(GridSearchTest, FindsTheCheapestPathOnRandomGrids)
{
    struct Case
    {
        int columns, rows;
        double walls, extra;
    };
    const Case cases[] = {
        {1, 12, 0.1, 0.3},  {12, 1, 0.1, 0.3},  {20, 20, 0.0, 0.0},
        {30, 20, 0.2, 0.2}, {40, 40, 0.3, 0.1}, {25, 35, 0.1, 0.5},
    };
    for (const Case& c : cases)
        for (std::uint32_t seed = 1; seed <= 3; ++seed)
        {
            const std::vector<std::string> lines = randomLines(c.columns, c.rows, c.walls, c.extra, seed);
            DrawnGrid grid(lines, true);
            DrawnGrid edges(lines, false);
            PathSearcher searcher(&grid);
            PathSearcher dijkstra(&edges);
            Random random(seed);
            const auto pick = [&grid](Random& r) { return r.uniformInt(0, grid.stateCount() - 1); };
            for (int query = 0; query < 40; ++query)
            {
                const int start = pick(random);
                const int end = pick(random);
                std::vector<int> path;
                std::vector<int> optimalPath;
                float cost = -1.0f;
                float optimum = -1.0f;
                const int code = searcher.solve(start, end, &path, &cost);
                const std::string label = std::to_string(c.columns) + "x" + std::to_string(c.rows) +
                                          " seed " + std::to_string(seed) + " from " + std::to_string(start) +
                                          " to " + std::to_string(end);
                // Both searches must agree on the result code; when unsolved, the path is empty
                // and the cost is 0.
                ASSERT_EQ(code, dijkstra.solve(start, end, &optimalPath, &optimum)) << label;
                if (code != PathSearcher::SOLVED)
                {
                    EXPECT_TRUE(path.empty()) << label;
                    EXPECT_EQ(cost, 0.0f) << label;
                    continue;
                }
                expectValidPath(grid, path, start, end, cost);
                EXPECT_NEAR(cost, optimum, 1e-3f * std::max(1.0f, optimum)) << label;
            }
        }
}

TEST(GridSearchTest, LeavesABlockedStartButNeverEntersABlockedCell)
{
    // Cell (2, 1) is '#', yet a search from it is solved. Column 4 is '#' in every row.
    DrawnGrid grid({"....#....", ".##.#.##.", ".#+##+...", ".#..#....", "....#...."}, true);
    PathSearcher searcher(&grid);
    std::vector<int> path;
    float cost = 0.0f;

    ASSERT_EQ(searcher.solve(grid.state(2, 1), grid.state(0, 4), &path, &cost), PathSearcher::SOLVED);
    expectValidPath(grid, path, grid.state(2, 1), grid.state(0, 4), cost);

    // Column 4 walls the right side off completely; a diagonal past a wall's corner is still a step.
    EXPECT_EQ(searcher.solve(grid.state(0, 0), grid.state(8, 0), &path, &cost), PathSearcher::NO_SOLUTION);
    EXPECT_TRUE(path.empty());
    // The blocked cell is never entered, so it cannot be reached.
    EXPECT_EQ(searcher.solve(grid.state(0, 0), grid.state(2, 1), &path, &cost), PathSearcher::NO_SOLUTION);
    // From (3, 3) to the '+' at (2, 2): one diagonal, 1.4 + 3.0, even though (3, 2) beside it is a
    // wall.
    ASSERT_EQ(searcher.solve(grid.state(3, 3), grid.state(2, 2), &path, &cost), PathSearcher::SOLVED);
    EXPECT_EQ(path, (std::vector<int>{grid.state(3, 3), grid.state(2, 2)}));
    EXPECT_FLOAT_EQ(cost, 4.4f) << "diagonal 1.4 plus 3 for the dearer cell";
}

TEST(GridSearchTest, StatesOffTheGridHaveNoPath)
{
    // Two rows of four give states 0 to 7; -1, 8 and 1000 lie outside.
    DrawnGrid grid({"....", "...."}, true);
    PathSearcher searcher(&grid);
    // Path and cost are preset so the asserts below show both are cleared.
    std::vector<int> path = {5};
    float cost = 1.0f;
    for (const int outside : {-1, 8, 1000})
    {
        EXPECT_EQ(searcher.solve(0, outside, &path, &cost), PathSearcher::NO_SOLUTION) << outside;
        EXPECT_EQ(searcher.solve(outside, 0, &path, &cost), PathSearcher::NO_SOLUTION) << outside;
        EXPECT_TRUE(path.empty());
        EXPECT_EQ(cost, 0.0f);
    }
    // Same start and end gives START_END_SAME, not SOLVED.
    EXPECT_EQ(searcher.solve(3, 3, &path, &cost), PathSearcher::START_END_SAME);
}

TEST(GridSearchTest, EverySearchSeesTheGridAsItIsNow)
{
    DrawnGrid grid({".....", ".....", "....."}, true);
    PathSearcher searcher(&grid);
    std::vector<int> path;
    float cost = 0.0f;
    // Many searches first, so that leftovers of earlier ones would show.
    for (int round = 0; round < 50; ++round)
        ASSERT_EQ(searcher.solve(grid.state(0, 1), grid.state(4, 1), &path, &cost), PathSearcher::SOLVED);
    // Four straight steps across row 1.
    EXPECT_FLOAT_EQ(cost, 4.0f);

    for (int row = 0; row < 3; ++row)
        grid.set(2, row, row == 2 ? '+' : '#');
    searcher.reset();
    ASSERT_EQ(searcher.solve(grid.state(0, 1), grid.state(4, 1), &path, &cost), PathSearcher::SOLVED);
    expectValidPath(grid, path, grid.state(0, 1), grid.state(4, 1), cost);
    // Diagonal down 1.4, into the '+' 1.0 + 3.0, straight 1.0, diagonal up 1.4: 7.8 in all.
    EXPECT_FLOAT_EQ(cost, 2 * 1.4f + 2 * 1.0f + 3.0f) << "through the one dear gap in the bottom row";
    EXPECT_GT(searcher.getExpandedCount(), 0u);

    // Walling the gap too cuts the grid in two.
    grid.set(2, 2, '#');
    searcher.reset();
    EXPECT_EQ(searcher.solve(grid.state(0, 1), grid.state(4, 1), &path, &cost), PathSearcher::NO_SOLUTION);
}
