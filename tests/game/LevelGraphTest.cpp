/*
 * Tests for a singleton grid navigation graph. They cover per-cell blocked and near-wall counts
 * built from rectangular blockers, neighbour order and step costs, how points map to cell corners,
 * and path searches. Path results are checked against an exact Dijkstra run over the same edges.
 * The fixture sizes a fresh 10 x 10 grid, and teardown destroys the singleton so nothing carries
 * into the next test. Table-driven tests call SetUp again for each case, which relies on resizing
 * clearing every blocker. ResizingStartsFromACleanGrid checks that behaviour.
 */
#include "game/nav/LevelGraph.hpp"

#include "core/Random.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The tables below assume a 25-unit cell, so for example x 50 lies at the start of column 2.
constexpr float CELL = LevelGraph::CELL_SIZE;

/// Cells [firstColumn, lastColumn] x [firstRow, lastRow]; empty when first > last.
struct CellRect
{
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;

    // Bounds are inclusive on both ends, so a rectangle whose first index exceeds its last
    // contains nothing.
    bool contains(int column, int row) const
    {
        return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
    }
};

// The column range 0..-1 and row range 0..-1 are both empty, so no cell is inside.
constexpr CellRect NO_CELLS{0, -1, 0, -1};

/// A fresh 10 x 10 grid of 25-unit cells, as the level loader sets it up.
class LevelGraphTest : public ::testing::Test
{
protected:
    // A level of 10 * CELL on each side gives exactly 10 columns and 10 rows. Calling this again
    // on the live instance resizes it, which starts from a clean grid.
    void SetUp() override
    {
        graph_ = LevelGraph::instance();
        graph_->setCellSize(CELL, CELL);
        graph_->setLevelSize(10 * CELL, 10 * CELL);
    }
    // The next test's instance() call then starts without blockers or search work kept from this
    // one.
    void TearDown() override { LevelGraph::destroyInstance(); }

    /// Every cell of the grid, blocked exactly inside `blocked` and near a wall exactly inside `near`.
    void expectCells(const CellRect& blocked, const CellRect& near, const std::string& label) const
    {
        // Every cell is visited, so a stray count anywhere outside the expected rectangles fails
        // too. Cells inside must hold exactly 1, so this helper suits only a single blocker.
        for (int row = 0; row < graph_->getRows(); ++row)
            for (int column = 0; column < graph_->getColumns(); ++column)
            {
                EXPECT_EQ(graph_->blockedCountAt(column, row), blocked.contains(column, row) ? 1 : 0)
                    << label << ": blocked count of (" << column << ", " << row << ")";
                EXPECT_EQ(graph_->nearWallCountAt(column, row), near.contains(column, row) ? 1 : 0)
                    << label << ": near-wall count of (" << column << ", " << row << ")";
            }
    }

    /// Step cost between two neighbouring states as the graph reports it.
    float stepCost(int from, int to) const
    {
        // Gathers the neighbours of `from` and returns the cost of the edge to `to`. If there is
        // no such edge it reports a failure and returns -1, so a caller summing costs keeps going.
        std::vector<StateCost> adjacent;
        graph_->adjacentCost(from, &adjacent);
        for (const StateCost& edge : adjacent)
            if (edge.state == to)
                return edge.cost;
        ADD_FAILURE() << "state " << to << " is not a neighbour of " << from;
        return -1.0f;
    }

    // Row-major index; in the 10-column grid, (5, 5) is state 55.
    int state(int column, int row) const { return row * graph_->getColumns() + column; }

    int find(float fromX, float fromY, float toX, float toY)
    {
        // Path and cost are reset first so that a later check sees only what this search wrote.
        path_.clear();
        cost_ = -1.0f;
        return graph_->findPath(fromX, fromY, toX, toY, path_, cost_);
    }

    /// The last path runs from the start's cell to the goal's through neighbouring free cells, costing
    /// what its steps cost.
    void expectValidPath(float fromX, float fromY, float toX, float toY) const
    {
        // The ends are compared with the corners of the cells the raw points map to, not the raw
        // points. The loop starts at the second point, so a start inside a wall is allowed while
        // every later point must be free.
        ASSERT_GE(path_.size(), 2u);
        EXPECT_EQ(path_.front(), graph_->positionOf(graph_->stateAt(fromX, fromY)));
        EXPECT_EQ(path_.back(), graph_->positionOf(graph_->stateAt(toX, toY)));
        float summed = 0.0f;
        for (std::size_t i = 1; i < path_.size(); ++i)
        {
            const int previous = graph_->stateAt(path_[i - 1].x, path_[i - 1].y);
            const int current = graph_->stateAt(path_[i].x, path_[i].y);
            const int columnStep = graph_->columnOf(current) - graph_->columnOf(previous);
            const int rowStep = graph_->rowOf(current) - graph_->rowOf(previous);
            EXPECT_TRUE(std::abs(columnStep) <= 1 && std::abs(rowStep) <= 1 && current != previous)
                << "point " << i << " is not next to the one before";
            EXPECT_FALSE(graph_->isBlocked(graph_->columnOf(current), graph_->rowOf(current)))
                << "point " << i << " enters a blocked cell";
            summed += stepCost(previous, current);
        }
        // The reported cost must equal the sum of the graph's own step costs, within rounding.
        EXPECT_NEAR(cost_, summed, 1e-3f);
    }

    bool pathVisits(int column, int row) const
    {
        // Compares exact corner coordinates, so this works only because path points are cell
        // corners.
        for (const sf::Vector2f& point : path_)
            if (point == sf::Vector2f(column * CELL, row * CELL))
                return true;
        return false;
    }

    LevelGraph* graph_ = nullptr;
    std::vector<sf::Vector2f> path_;
    float cost_ = 0.0f;
};
} // namespace

// Each case adds one blocker, checks its cells and one-cell band, then removes it with the same
// arguments and expects every count back at zero.
TEST_F(LevelGraphTest, BlockerCoversCellsAndMarksABandAroundThem)
{
    struct Case
    {
        const char* label;
        float x, y, width, height;
        CellRect blocked;
        CellRect near;
    };
    // Worked case: a wall at x 60 of width 30 spans 60..90, so it covers columns 2 (50..75) and 3
    // (75..100). Its y range 50..75 ends exactly on the border of row 3 and so covers row 2 only.
    // Near bands are clipped to the grid, and a zero-sized wall still marks the four cells meeting
    // at its corner.
    const Case cases[] = {
        {"square wall on cell borders", 50, 50, 50, 50, {2, 3, 2, 3}, {1, 4, 1, 4}},
        {"wall straddling two columns", 60, 50, 30, 25, {2, 3, 2, 2}, {1, 4, 1, 3}},
        {"wall touching the left and top edges", 0, 0, 50, 25, {0, 1, 0, 0}, {0, 2, 0, 1}},
        {"wall past the right and bottom edges", 225, 200, 100, 100, {9, 9, 8, 9}, {8, 9, 7, 9}},
        {"wall left of and above the level", -60, -60, 70, 70, {0, 0, 0, 0}, {0, 1, 0, 1}},
        {"wall wholly outside", 300, 0, 50, 50, NO_CELLS, NO_CELLS},
        {"zero-sized wall at a corner", 100, 100, 0, 0, NO_CELLS, {3, 4, 3, 4}},
    };
    for (const Case& c : cases)
    {
        // The fixture ran SetUp once; calling it again here gives each case a clean grid.
        SetUp();
        graph_->addBlocker(c.x, c.y, c.width, c.height);
        expectCells(c.blocked, c.near, c.label);
        graph_->removeBlocker(c.x, c.y, c.width, c.height);
        expectCells(NO_CELLS, NO_CELLS, std::string(c.label) + ", removed");
    }
}

// Counts are per-blocker tallies, not flags, so a cell covered twice needs two removals to become
// free.
TEST_F(LevelGraphTest, OverlappingBlockersKeepSharedCellsUntilBothAreGone)
{
    graph_->addBlocker(50, 50, 50, 50); // cells 2-3
    graph_->addBlocker(75, 75, 50, 50); // cells 3-4
    EXPECT_EQ(graph_->blockedCountAt(3, 3), 2);
    EXPECT_EQ(graph_->nearWallCountAt(3, 3), 2);

    graph_->removeBlocker(50, 50, 50, 50);
    EXPECT_TRUE(graph_->isBlocked(3, 3));
    EXPECT_TRUE(graph_->isBlocked(4, 4));
    EXPECT_FALSE(graph_->isBlocked(2, 2));
    EXPECT_EQ(graph_->nearWallCountAt(1, 1), 0);
    // (2, 2) is still inside the second wall's band (columns and rows 2..5), while (1, 1) is
    // outside it.
    EXPECT_EQ(graph_->nearWallCountAt(2, 2), 1);

    graph_->removeBlocker(75, 75, 50, 50);
    expectCells(NO_CELLS, NO_CELLS, "both removed");
}

// Adding and then removing each absurd rectangle must leave every count at zero. This holds only
// if both calls clip the rectangle the same way. The search in between only has to return.
TEST_F(LevelGraphTest, AbsurdBlockersNeitherCrashNorTouchCellsOutsideTheGrid)
{
    struct Case
    {
        const char* label;
        float x, y, width, height;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"NaN corner", nan, nan, 50, 50},
        {"NaN size", 50, 50, nan, nan},
        {"infinite size", 50, 50, INFINITY, INFINITY},
        {"infinitely far", INFINITY, -INFINITY, 50, 50},
        {"infinite both ways", -INFINITY, -INFINITY, INFINITY, INFINITY},
        {"huge", -1e30f, -1e30f, 3e30f, 3e30f},
        {"negative size", 100, 100, -50, -50},
    };
    for (const Case& c : cases)
    {
        SetUp();
        graph_->addBlocker(c.x, c.y, c.width, c.height);
        find(0, 0, 9 * CELL, 9 * CELL);
        graph_->removeBlocker(c.x, c.y, c.width, c.height);
        expectCells(NO_CELLS, NO_CELLS, std::string(c.label) + ", added and removed");
    }

    // An infinite extent is clipped at the grid's edge rather than dropped, while cells before its
    // corner stay free.
    graph_->addBlocker(50, 50, INFINITY, INFINITY);
    EXPECT_TRUE(graph_->isBlocked(9, 9)) << "an endless wall reaches the grid's edge";
    EXPECT_FALSE(graph_->isBlocked(1, 1));
}

// 260 / 25 = 10.4 and 110 / 25 = 4.4, which round up to 11 columns and 5 rows.
TEST_F(LevelGraphTest, LevelSizeOfAPartialCellRoundsUp)
{
    graph_->setLevelSize(260, 110);
    EXPECT_EQ(graph_->getColumns(), 11);
    EXPECT_EQ(graph_->getRows(), 5);

    // The span 255..260 lies within column 10 (250..275) and covers all rows.
    graph_->addBlocker(255, 0, 5, 110);
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(graph_->isBlocked(10, row)) << "row " << row;
    // The goal (260, 110) maps to column 10 (260 / 25 = 10.4) and row 4, which is blocked. For
    // 230, 230 / 25 = 9.2 gives free column 9.
    ASSERT_EQ(find(0, 0, 260, 110), PathSearcher::NO_SOLUTION) << "the goal's corner cell is the wall";
    ASSERT_EQ(find(0, 0, 230, 110), PathSearcher::SOLVED);
    expectValidPath(0, 0, 230, 110);
}

// Each size leaves a grid with no cells. Searches then report no solution with an empty path and
// zero cost, and stateAt returns -1.
TEST_F(LevelGraphTest, EmptyOrAbsurdLevelsAnswerNoSolution)
{
    struct Case
    {
        const char* label;
        float width, height;
    };
    const Case cases[] = {
        {"zero", 0, 0},
        {"zero width", 0, 250},
        {"negative", -250, 250},
        {"NaN", std::nanf(""), 250},
        {"infinite", INFINITY, 250},
        {"too many cells", 1e9f, 1e9f},
    };
    for (const Case& c : cases)
    {
        graph_->setLevelSize(c.width, c.height);
        EXPECT_EQ(graph_->getColumns() * graph_->getRows(), 0) << c.label;
        graph_->addBlocker(0, 0, 50, 50);
        EXPECT_EQ(find(0, 0, 100, 100), PathSearcher::NO_SOLUTION) << c.label;
        EXPECT_TRUE(path_.empty()) << c.label;
        EXPECT_EQ(cost_, 0.0f) << c.label;
        EXPECT_EQ(graph_->stateAt(10, 10), -1) << c.label;
    }

    // A freshly created instance that was never sized must answer the same way.
    LevelGraph::destroyInstance();
    graph_ = LevelGraph::instance();
    EXPECT_EQ(find(0, 0, 100, 100), PathSearcher::NO_SOLUTION) << "never sized";
}

// Neighbours start east and go clockwise with y pointing down. Straight steps cost 1 and diagonals
// 1.41, and results are appended after what the vector already held.
TEST_F(LevelGraphTest, NeighboursComeInAFixedOrderAndAreAppended)
{
    std::vector<StateCost> adjacent = {{-7, 0.5f}};
    graph_->adjacentCost(state(5, 5), &adjacent);

    const int expected[] = {state(6, 5), state(6, 6), state(5, 6), state(4, 6),
                            state(4, 5), state(4, 4), state(5, 4), state(6, 4)};
    ASSERT_EQ(adjacent.size(), 9u);
    EXPECT_EQ(adjacent[0].state, -7) << "earlier content is kept";
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(adjacent[i + 1].state, expected[i]) << "direction " << i;
        EXPECT_FLOAT_EQ(adjacent[i + 1].cost, i % 2 == 0 ? 1.0f : 1.41f) << "direction " << i;
    }
}

// The cost of a step depends only on the cell it enters. Entering a near-wall cell adds 4,
// entering a blocked or off-grid cell costs FLT_MAX, and leaving a blocked cell is priced by its
// target.
TEST_F(LevelGraphTest, StepCostsFollowWhatTheTargetCellHolds)
{
    graph_->addBlocker(75, 25, 25, 25); // blocks (3, 1); (2..4, 0..2) are near it
    // Directions in the graph's order: E, SE, S, SW, W, NW, N, NE.
    const int columnSteps[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    const int rowSteps[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    struct Case
    {
        const char* label;
        int column, row, direction;
        float cost;
    };
    const Case cases[] = {
        {"east into a free cell", 5, 5, 0, 1.0f},
        {"south-east into a free cell", 5, 5, 1, 1.41f},
        {"east into a cell near a wall", 1, 1, 0, 5.0f},
        {"south-east into a cell near a wall", 1, 0, 1, 5.41f},
        {"west out of a near-wall cell into a free one", 2, 2, 4, 1.0f},
        {"east into the blocked cell", 2, 1, 0, FLT_MAX},
        {"north-east into the blocked cell", 2, 2, 7, FLT_MAX},
        {"west out of the blocked cell", 3, 1, 4, 5.0f},
        {"west off the grid", 0, 5, 4, FLT_MAX},
        {"north off the grid", 5, 0, 6, FLT_MAX},
        {"east off the grid", 9, 5, 0, FLT_MAX},
        {"south off the grid", 5, 9, 2, FLT_MAX},
        {"south-west off the corner", 0, 9, 3, FLT_MAX},
    };
    for (const Case& c : cases)
    {
        std::vector<StateCost> adjacent;
        graph_->adjacentCost(state(c.column, c.row), &adjacent);
        // All eight directions are listed even at the border, with off-grid ones at FLT_MAX, so a
        // direction's index never shifts.
        ASSERT_EQ(adjacent.size(), 8u) << c.label;
        const StateCost& edge = adjacent[c.direction];
        EXPECT_EQ(edge.state, state(c.column + columnSteps[c.direction], c.row + rowSteps[c.direction]))
            << c.label;
        EXPECT_FLOAT_EQ(edge.cost, c.cost) << c.label;
    }

    // A diagonal between two blocked orthogonal cells is still open.
    graph_->addBlocker(150, 100, 25, 25); // (6, 4)
    graph_->addBlocker(125, 125, 25, 25); // (5, 5)
    // (5, 4) to (6, 5) is a south-east step whose two orthogonal neighbours are blocked. It is not
    // forbidden, and it costs 1.41 + 4 because (6, 5) is near both walls.
    EXPECT_FLOAT_EQ(stepCost(state(5, 4), state(6, 5)), 5.41f);
}

TEST_F(LevelGraphTest, EstimateIsManhattanDistanceInCells)
{
    // |4 - 1| + |8 - 2| = 3 + 6 = 9. A diagonal step is estimated at 2 but costs only 1.41, so the
    // estimate can exceed the true cost.
    EXPECT_FLOAT_EQ(graph_->leastCostEstimate(state(1, 2), state(4, 8)), 9.0f);
    EXPECT_FLOAT_EQ(graph_->leastCostEstimate(state(7, 3), state(2, 3)), 5.0f);
    EXPECT_FLOAT_EQ(graph_->leastCostEstimate(state(4, 4), state(4, 4)), 0.0f);
}

// Coordinates divide by 25 and round to the nearest corner, then clamp to 0..9. For example, 37
// gives 1.48, so column 1, while 38 gives 1.52, so column 2. A halfway value like 12.5 rounds up,
// NaN lands on 0 and 250 clamps to 9.
TEST_F(LevelGraphTest, PointsBelongToTheNearestCellCornerClampedToTheGrid)
{
    struct Case
    {
        float x, y;
        int column, row;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {37, 0, 1, 0},    {38, 0, 2, 0},
        {12.5f, 0, 1, 0}, {12.4f, 0, 0, 0},
        {0, 37, 0, 1},    {0, 38, 0, 2},
        {0, 12.5f, 0, 1}, {-100, 60, 0, 2},
        {260, 60, 9, 2},  {1e30f, 1e30f, 9, 9},
        {250, 0, 9, 0},   {-1e30f, 245, 0, 9},
        {nan, 60, 0, 2},  {INFINITY, -INFINITY, 9, 0},
    };
    for (const Case& c : cases)
    {
        const int found = graph_->stateAt(c.x, c.y);
        EXPECT_EQ(graph_->columnOf(found), c.column) << "x " << c.x << ", y " << c.y;
        EXPECT_EQ(graph_->rowOf(found), c.row) << "x " << c.x << ", y " << c.y;
        EXPECT_EQ(graph_->positionOf(found), sf::Vector2f(c.column * CELL, c.row * CELL))
            << "x " << c.x << ", y " << c.y;
    }
}

// Both (0, 0) and (12, 12) round to cell (0, 0) (12 / 25 = 0.48), so findPath reports
// START_END_SAME, adds nothing and sets the cost to 0.
TEST_F(LevelGraphTest, PointsInOneCellGiveNoPath)
{
    path_ = {{1, 2}};
    cost_ = -1.0f;
    EXPECT_EQ(graph_->findPath(0, 0, 12, 12, path_, cost_), PathSearcher::START_END_SAME);
    EXPECT_EQ(path_.size(), 1u) << "nothing appended";
    EXPECT_EQ(cost_, 0.0f);
}

TEST_F(LevelGraphTest, PathGoesAroundAWallAndAppends)
{
    // The span 0..200 covers rows 0..7 of column 4, so a path from (2, 2) to (8, 2) must pass
    // through row 8 or 9.
    graph_->addBlocker(100, 0, 25, 200); // column 4, rows 0-7
    path_ = {{-1, -1}};
    cost_ = -1.0f;
    ASSERT_EQ(graph_->findPath(50, 50, 200, 50, path_, cost_), PathSearcher::SOLVED);
    ASSERT_EQ(path_.front(), sf::Vector2f(-1, -1)) << "earlier content is kept";
    path_.erase(path_.begin());
    expectValidPath(50, 50, 200, 50);
    EXPECT_TRUE(pathVisits(4, 8) || pathVisits(4, 9)) << "passes below the wall";
}

TEST_F(LevelGraphTest, StartInsideAWallStillLeavesIt)
{
    // Step costs depend on the target cell, so the blocked start (4, 4) can be left. Reversed, the
    // blocked goal can never be entered.
    graph_->addBlocker(100, 100, 25, 25);
    ASSERT_EQ(find(100, 100, 200, 200), PathSearcher::SOLVED);
    expectValidPath(100, 100, 200, 200);
    EXPECT_EQ(find(200, 200, 100, 100), PathSearcher::NO_SOLUTION) << "a goal inside a wall is out of reach";
}

TEST_F(LevelGraphTest, OutOfGridPointsSearchFromTheNearestBorderCell)
{
    // (-500, 60) clamps to column 0 and row 2 (60 / 25 = 2.4), giving corner (0, 50). 1000 clamps
    // to column 9, which is x 225.
    ASSERT_EQ(find(-500, 60, 1000, 60), PathSearcher::SOLVED);
    EXPECT_EQ(path_.front(), sf::Vector2f(0, 50));
    EXPECT_EQ(path_.back(), sf::Vector2f(225, 50));
    expectValidPath(-500, 60, 1000, 60);
}

/// A wall across the level at column 5 with a door in rows 4-5.
class LevelGraphDoorTest : public LevelGraphTest
{
protected:
    // The three blockers fill column 5 (125..150). The door, rows 4-5, is a separate blocker so
    // that it alone can be removed or added again.
    void SetUp() override
    {
        LevelGraphTest::SetUp();
        graph_->addBlocker(125, 0, 25, 100);
        graph_->addBlocker(125, 150, 25, 100);
        graph_->addBlocker(125, 100, 25, 50);
    }
};

TEST_F(LevelGraphDoorTest, OpeningTheDoorOpensThePath)
{
    // Repeated searches toward one goal take the shortcut through earlier work; it must not outlive the door.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(find(25, 25, 225, 25), PathSearcher::NO_SOLUTION) << "search " << i;
    EXPECT_TRUE(path_.empty());

    // Work kept from the earlier failed searches must not keep reporting no solution once the door
    // is gone.
    graph_->removeBlocker(125, 100, 25, 50);
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_EQ(find(25, 25, 225, 25), PathSearcher::SOLVED) << "search " << i;
        expectValidPath(25, 25, 225, 25);
        EXPECT_TRUE(pathVisits(5, 4) || pathVisits(5, 5)) << "search " << i;
    }
}

TEST_F(LevelGraphDoorTest, ClosingTheDoorAgainIsNeverIgnored)
{
    graph_->removeBlocker(125, 100, 25, 50);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(find(25, 25, 225, 25), PathSearcher::SOLVED) << "search " << i;

    // Likewise, work kept from successful searches must not send a path through the closed door.
    graph_->addBlocker(125, 100, 25, 50);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(find(25, 25, 225, 25), PathSearcher::NO_SOLUTION) << "search " << i;
}

TEST_F(LevelGraphTest, NewBlockerIsAvoidedByTheNextSearch)
{
    // Several searches toward one goal from several starts, as zombies chasing one player do.
    const float starts[][2] = {{0, 100}, {0, 125}, {25, 100}, {0, 75}};
    // Row 4 (y 100) leads straight to the goal at (9, 4), so the free grid's path runs along it.
    for (const auto& start : starts)
        ASSERT_EQ(find(start[0], start[1], 225, 100), PathSearcher::SOLVED);
    ASSERT_EQ(find(0, 100, 225, 100), PathSearcher::SOLVED);
    EXPECT_TRUE(pathVisits(5, 4)) << "straight along row 4";

    // The span 50..150 covers rows 2-5 of column 5 and cuts the earlier straight path. Every start
    // must now route around it.
    graph_->addBlocker(125, 50, 25, 100); // column 5, rows 2-5
    for (const auto& start : starts)
    {
        ASSERT_EQ(find(start[0], start[1], 225, 100), PathSearcher::SOLVED);
        expectValidPath(start[0], start[1], 225, 100);
    }
}

namespace
{
/// The grid's own edges without an estimate, so that the searcher runs as Dijkstra and finds the optimum.
class ExactCosts : public PathGraph
{
public:
    // Passes the grid's edges through unchanged but estimates zero, so PathSearcher expands by
    // cost alone and its result is the true optimum.
    explicit ExactCosts(LevelGraph& grid) : grid_(grid) {}
    float leastCostEstimate(int, int) override { return 0.0f; }
    void adjacentCost(int state, std::vector<StateCost>* adjacent) override
    {
        grid_.adjacentCost(state, adjacent);
    }
    void printStateInfo(int) override {}

private:
    LevelGraph& grid_;
};
} // namespace

// Walls at columns 1 and 5 cover rows 0-7, and walls at columns 3 and 7 cover rows 2-9. Paths must
// therefore snake through alternating bottom and top gaps.
TEST_F(LevelGraphTest, RepeatedSearchesTowardOneGoalGiveTheCheapestPath)
{
    // A comb of walls so that paths wind past walls, where steps cost more.
    for (int column = 1; column < 9; column += 2)
        graph_->addBlocker(column * CELL, (column % 4 == 1 ? 0 : 2) * CELL, CELL, 8 * CELL);
    const float goalX = 225;
    const float goalY = 0;
    ExactCosts exact(*graph_);
    PathSearcher dijkstra(&exact);

    // Only even columns are used as starts, because odd columns 1-7 are mostly wall.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; column += 2)
        {
            const float x = column * CELL;
            const float y = row * CELL;
            std::vector<int> states;
            float optimum = 0.0f;
            ASSERT_EQ(dijkstra.solve(graph_->stateAt(x, y), graph_->stateAt(goalX, goalY), &states, &optimum),
                      PathSearcher::SOLVED);

            // Asking for another goal first makes this a fresh search ...
            find(x, y, 0, 0);
            ASSERT_EQ(find(x, y, goalX, goalY), PathSearcher::SOLVED) << "from " << x << ", " << y;
            expectValidPath(x, y, goalX, goalY);
            // A fresh search only has to be no cheaper than the optimum. The Manhattan estimate
            // can overrate diagonals (2 against 1.41), so it may settle on a costlier path.
            EXPECT_GE(cost_, optimum - 1e-3f) << "from " << x << ", " << y;

            // ... and asking again lets the answer come from work kept for this goal.
            for (int again = 0; again < 2; ++again)
            {
                // Repeated searches toward the same goal must match the Dijkstra optimum.
                ASSERT_EQ(find(x, y, goalX, goalY), PathSearcher::SOLVED) << "from " << x << ", " << y;
                expectValidPath(x, y, goalX, goalY);
                EXPECT_NEAR(cost_, optimum, 1e-3f) << "from " << x << ", " << y;
            }
        }
}

// The wall covers rows 0-189 of column 100, leaving a gap at rows 190-199. Starts alternate
// between columns 199 and 150 on the bottom row while the goal stays at (0, 0).
TEST_F(LevelGraphTest, FarStartsOnALargeLevelAreAnsweredWhileWorkForTheGoalBuildsUp)
{
    // 40,000 cells: more than is worth preparing for one goal in one search.
    graph_->setLevelSize(200 * CELL, 200 * CELL);
    graph_->addBlocker(100 * CELL, 0, CELL, 190 * CELL);
    for (int search = 0; search < 6; ++search)
    {
        const float fromX = (search % 2 == 0 ? 199 : 150) * CELL;
        ASSERT_EQ(find(fromX, 199 * CELL, 0, 0), PathSearcher::SOLVED) << "search " << search;
        expectValidPath(fromX, 199 * CELL, 0, 0);
    }
}

TEST_F(LevelGraphTest, StatesMapToColumnsAndRowsAndBack)
{
    struct Case
    {
        int columns, rows;
    };
    // Shapes include single-row and single-column grids and non-square sizes. For each, every
    // state must decode to an in-range column and row that re-encode to the same state.
    const Case cases[] = {{1, 1}, {1, 7}, {7, 1}, {37, 37}, {530, 481}, {1024, 3}};
    for (const Case& c : cases)
    {
        graph_->setLevelSize(c.columns * CELL, c.rows * CELL);
        ASSERT_EQ(graph_->getColumns(), c.columns);
        int mismatches = 0;
        for (int state = 0; state < c.columns * c.rows; ++state)
        {
            const int column = graph_->columnOf(state);
            const int row = graph_->rowOf(state);
            if (column < 0 || column >= c.columns || row < 0 || row >= c.rows ||
                row * c.columns + column != state)
                ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << c.columns << " x " << c.rows;
    }
}

TEST_F(LevelGraphTest, CutOffCellsAreReportedAtOnce)
{
    // The block spans cells 4..6 in both axes; (4, 4) is on its edge and touches free cells.
    graph_->addBlocker(100, 100, 75, 75); // a solid 3 x 3 block, its middle (5, 5) touching no free cell
    // The span 0..250 covers all ten columns of row 8, so rows 9 and below are unreachable from
    // above.
    graph_->addBlocker(0, 200, 250, 25);  // row 8 walled off
    struct Case
    {
        const char* label;
        float fromX, fromY, toX, toY;
    };
    const Case cases[] = {
        {"start deep inside a wall", 125, 125, 0, 0},
        {"goal in a wall", 0, 0, 125, 125},
        {"goal beyond a wall across the level", 0, 0, 100, 225},
        {"start beyond a wall across the level", 100, 225, 0, 0},
    };
    for (const Case& c : cases)
        for (int search = 0; search < 3; ++search)
        {
            // Each case is asked three times so that any work kept between searches cannot turn
            // the answer into a path.
            EXPECT_EQ(find(c.fromX, c.fromY, c.toX, c.toY), PathSearcher::NO_SOLUTION) << c.label;
            EXPECT_TRUE(path_.empty()) << c.label;
        }
    ASSERT_EQ(find(100, 100, 0, 0), PathSearcher::SOLVED) << "a wall's edge cell steps out";
    expectValidPath(100, 100, 0, 0);
}

TEST_F(LevelGraphTest, ResizingStartsFromACleanGrid)
{
    // The blocker covers cells 0..3, and the resize must drop it along with the old grid.
    graph_->addBlocker(0, 0, 100, 100);
    graph_->setLevelSize(5 * CELL, 4 * CELL);
    EXPECT_EQ(graph_->getColumns(), 5);
    EXPECT_EQ(graph_->getRows(), 4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_FALSE(graph_->isBlocked(column, row)) << column << ", " << row;
    ASSERT_EQ(find(0, 0, 100, 75), PathSearcher::SOLVED);
    expectValidPath(0, 0, 100, 75);
}

TEST_F(LevelGraphTest, TheSearchersViewOfTheGridFollowsEveryBlocker)
{
    // A 12 x 9 grid; the layout compared below is padded with a one-cell frame, so each row is 14
    // entries wide.
    graph_->setLevelSize(12 * CELL, 9 * CELL);
    Random random(11);
    // Corners range over -2..13 cells, so some blockers lie partly or wholly off the grid.
    const auto place = [](Random& r) { return r.uniformFloat(-2 * CELL, 13 * CELL); };
    const auto size = [](Random& r) { return r.uniformFloat(0, 4 * CELL); };
    struct Placed
    {
        float x, y, width, height;
    };
    std::vector<Placed> placed;
    for (int change = 0; change < 60; ++change)
    {
        // Every third change removes the middle remaining blocker with the same arguments it was
        // added with. By the third change, two blockers exist.
        if (change % 3 == 2)
        {
            const Placed& gone = placed[placed.size() / 2];
            graph_->removeBlocker(gone.x, gone.y, gone.width, gone.height);
            placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(placed.size() / 2));
        }
        else
        {
            placed.push_back({place(random), place(random), size(random), size(random)});
            graph_->addBlocker(placed.back().x, placed.back().y, placed.back().width, placed.back().height);
        }

        const GridLayout* layout = graph_->gridLayout();
        ASSERT_NE(layout, nullptr);
        ASSERT_EQ(layout->columns, 12);
        ASSERT_EQ(layout->rows, 9);
        int mismatches = 0;
        for (int row = -1; row <= 9; ++row)
            for (int column = -1; column <= 12; ++column)
            {
                // Row -1 and column -1 map to index 0 through the +1 offsets, so the frame around
                // the grid is compared too.
                const std::uint16_t seen = layout->enterCost[(row + 1) * 14 + column + 1];
                const float step = graph_->isBlocked(column, row) ? FLT_MAX
                                   : graph_->nearWallCountAt(column, row) > 0
                                       ? LevelGraph::STRAIGHT_COST + LevelGraph::NEAR_WALL_PENALTY
                                       : LevelGraph::STRAIGHT_COST;
                // The layout stores each cell's extra cost over a straight step in integer units.
                // Adding straightCost and multiplying by unitCost gives the float step cost back
                // for comparison.
                const float seenStep =
                    seen == GridLayout::BLOCKED
                        ? FLT_MAX
                        : static_cast<float>((layout->straightCost + seen) * layout->unitCost);
                if (std::fabs(seenStep - step) > 1e-6f && !(seenStep == FLT_MAX && step == FLT_MAX))
                    ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "after change " << change;
    }
    graph_->setLevelSize(0, 0);
    // Sizing to zero leaves no cells, and then the layout is null.
    EXPECT_EQ(graph_->gridLayout(), nullptr) << "an empty level is no grid";
}

TEST_F(LevelGraphTest, EverySearchFindsTheCheapestPath)
{
    // Scattered walls on a level large enough for winding paths, most cells near a wall or in one.
    graph_->setLevelSize(40 * CELL, 30 * CELL);
    Random random(5);
    const auto column = [](Random& r) { return r.uniformInt(0, 39); };
    const auto row = [](Random& r) { return r.uniformInt(0, 29); };
    const auto extent = [](Random& r) { return r.uniformInt(1, 4); };
    // With the fixed seed, 60 walls of 1-4 cells land among the 40 x 30 cells, and the same walls
    // appear on every run.
    for (int wall = 0; wall < 60; ++wall)
        graph_->addBlocker(column(random) * CELL, row(random) * CELL, extent(random) * CELL,
                          extent(random) * CELL);
    ExactCosts exact(*graph_);
    PathSearcher dijkstra(&exact);

    int solved = 0;
    for (int query = 0; query < 300; ++query)
    {
        // A few goals asked again and again, so that answers from the goal's tree are checked as well.
        const float toX = (query % 7 == 0 ? 3 : column(random)) * CELL;
        const float toY = (query % 7 == 0 ? 3 : row(random)) * CELL;
        const float fromX = column(random) * CELL;
        const float fromY = row(random) * CELL;
        std::vector<int> states;
        float optimum = 0.0f;
        const int expected =
            dijkstra.solve(graph_->stateAt(fromX, fromY), graph_->stateAt(toX, toY), &states, &optimum);
        const int code = find(fromX, fromY, toX, toY);
        // Return codes must agree with Dijkstra's for every query, whether solved, no solution or
        // same cell.
        ASSERT_EQ(code, expected) << "query " << query;
        if (code != PathSearcher::SOLVED)
            continue;
        ++solved;
        expectValidPath(fromX, fromY, toX, toY);
        // The tolerance is relative to the optimum, so long paths may differ by proportionally
        // more rounding.
        EXPECT_NEAR(cost_, optimum, 1e-3f * optimum) << "query " << query;
    }
    EXPECT_GT(solved, 150);
}

TEST_F(LevelGraphTest, RepeatedSearchesFromInsideAWallStillLeaveIt)
{
    // The span 100..150 covers columns 4 and 5 of row 4. Starts at x 100 and 125 are inside the
    // wall, and x 0 is free.
    graph_->addBlocker(100, 100, 50, 25); // (4, 4) and (5, 4)
    for (int search = 0; search < 4; ++search)
        for (const float fromX : {100.0f, 125.0f, 0.0f})
        {
            ASSERT_EQ(find(fromX, 100, 225, 225), PathSearcher::SOLVED) << "search " << search;
            expectValidPath(fromX, 100, 225, 225);
        }
}
