/*
 * Splits a level into cells, keeps per-cell counts of blockers and of the one-cell margins around
 * them, and derives a bordered array of whole-unit enter costs that the grid search and goal tree
 * read directly. addBlocker and removeBlocker pass through changeBlocker, which adjusts the
 * counts, rewrites the affected enter costs and, via graphChanged, bumps version_ and resets the
 * searcher. findPath turns positions into states, rejects unreachable pairs using labels rebuilt
 * once per version, then answers from the goal tree for a repeated goal or from the PathSearcher.
 * setLevelSize reads the cell size in force at that call and rebuilds every array.
 */
#include "game/nav/LevelGraph.hpp"

#include "core/Log.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// One of the eight moves: its column and row offset and its cost before any near-wall penalty.
struct Step
{
    int column;
    int row;
    float cost;
};

// The order is part of the graph's contract: the searcher breaks ties by it.
constexpr Step STEPS[8] = {
    {1, 0, LevelGraph::STRAIGHT_COST},  {1, 1, LevelGraph::DIAGONAL_COST},
    {0, 1, LevelGraph::STRAIGHT_COST},  {-1, 1, LevelGraph::DIAGONAL_COST},
    {-1, 0, LevelGraph::STRAIGHT_COST}, {-1, -1, LevelGraph::DIAGONAL_COST},
    {0, -1, LevelGraph::STRAIGHT_COST}, {1, -1, LevelGraph::DIAGONAL_COST},
};

// Rounds to the nearest whole unit by adding half before truncating, which holds only for
// non-negative costs.
constexpr std::uint32_t toUnits(float cost)
{
    return static_cast<std::uint32_t>(cost * LevelGraph::COST_UNITS + 0.5f);
}

constexpr std::uint32_t STRAIGHT_UNITS = toUnits(LevelGraph::STRAIGHT_COST);
constexpr std::uint32_t DIAGONAL_UNITS = toUnits(LevelGraph::DIAGONAL_COST);
constexpr std::uint32_t NEAR_WALL_UNITS = toUnits(LevelGraph::NEAR_WALL_PENALTY);
// Each cost must convert exactly, so a sum of units times 1 / COST_UNITS equals the float costs
// the graph reports through enterCost.
static_assert(STRAIGHT_UNITS / static_cast<float>(LevelGraph::COST_UNITS) == LevelGraph::STRAIGHT_COST &&
                  DIAGONAL_UNITS / static_cast<float>(LevelGraph::COST_UNITS) == LevelGraph::DIAGONAL_COST &&
                  NEAR_WALL_UNITS / static_cast<float>(LevelGraph::COST_UNITS) ==
                      LevelGraph::NEAR_WALL_PENALTY,
              "searches would not add up to the costs the graph reports");

// In STEPS order, so step i and step i ^ 4 stay reverses for the goal tree: step 0 is (1, 0) and
// step 4 is (-1, 0).
constexpr std::uint32_t STEP_UNITS[8] = {
    toUnits(STEPS[0].cost), toUnits(STEPS[1].cost), toUnits(STEPS[2].cost), toUnits(STEPS[3].cost),
    toUnits(STEPS[4].cost), toUnits(STEPS[5].cost), toUnits(STEPS[6].cost), toUnits(STEPS[7].cost),
};

// Inclusive bounds; {0, -1} is the empty range.
struct IndexRange
{
    int first;
    int last;
};

/// Whole indices i with first <= i < endExclusive that lie in [0, count). Done in doubles and clamped before
/// converting, so NaN gives an empty range and infinities or huge values stop at the grid's edge.
IndexRange clampedRange(float first, float endExclusive, int count)
{
    const double low = std::max<double>(first, 0.0);
    // For first 2 and endExclusive 4.5 the range is 2..4; with count 3, high drops to 2 and the
    // range is 2..2.
    const double high = std::min<double>(std::ceil(static_cast<double>(endExclusive)) - 1.0, count - 1.0);
    if (!(low <= high))
        return {0, -1};
    return {static_cast<int>(low), static_cast<int>(high)};
}

/// Index of the nearest cell corner, clamped to [0, count); NaN counts as 0.
int nearestIndex(float gridCoordinate, int count)
{
    // 3.4 gives 3; -0.6 rounds to -1 and gives 0.
    const float rounded = std::round(gridCoordinate);
    if (!(rounded > 0.0f))
        return 0;
    if (rounded >= static_cast<float>(count - 1))
        return count - 1;
    return static_cast<int>(rounded);
}
} // namespace

void LevelGraph::setCellSize(float width, float height)
{
    cellWidth_ = width;
    cellHeight_ = height;
}

void LevelGraph::setLevelSize(float width, float height)
{
    // Width 1000 over 50-wide cells gives 20 columns; 1010 gives 21. An unusable size leaves a 0
    // by 0 grid, so findPath answers NO_SOLUTION.
    const double columns = std::ceil(static_cast<double>(width) / cellWidth_);
    const double rows = std::ceil(static_cast<double>(height) / cellHeight_);
    const bool usable = columns >= 1.0 && rows >= 1.0 && columns * rows <= static_cast<double>(MAX_CELLS);
    columns_ = usable ? static_cast<int>(columns) : 0;
    rows_ = usable ? static_cast<int>(rows) : 0;
    inverseColumns_ = usable ? 1.0 / columns_ : 0.0;

    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    blockedCount_.assign(cells, 0);
    nearWallCount_.assign(cells, 0);
    resetEnterCost();
    // A fresh searcher, so nothing it held about the old grid is reused.
    pather_ = std::make_unique<PathSearcher>(this, 250, 6);
    // No path visits a cell twice: room for one through every cell keeps a longer path than any before from
    // allocating mid-game.
    states_.clear();
    states_.reserve(cells);
    // Invalidates the goal tree and the reachability labels, both keyed by version.
    ++version_;
}

void LevelGraph::resetEnterCost()
{
    const int stride = columns_ + 2;
    // Bordered by one BLOCKED ring, so a step from an edge cell lands on a blocked entry and no
    // search needs bounds checks: a 3 by 2 grid gets 5 by 4 entries.
    enterCost_.assign(columns_ > 0 ? static_cast<std::size_t>(stride) * (rows_ + 2) : 0, GridLayout::BLOCKED);
    if (columns_ > 0)
        refreshEnterCost(0, columns_ - 1, 0, rows_ - 1);
    int cellSteps[8];
    int stateSteps[8];
    for (int step = 0; step < 8; ++step)
    {
        // Offsets in the bordered array, whose rows are columns_ + 2 wide, beside offsets among
        // states, whose rows are columns_ wide.
        cellSteps[step] = STEPS[step].row * stride + STEPS[step].column;
        stateSteps[step] = STEPS[step].row * columns_ + STEPS[step].column;
    }
    layout_.columns = columns_;
    layout_.rows = rows_;
    // Null for an empty grid, which makes gridLayout report no layout.
    layout_.enterCost = enterCost_.empty() ? nullptr : enterCost_.data();
    layout_.highestEnterCost = NEAR_WALL_UNITS;
    layout_.straightCost = STRAIGHT_UNITS;
    layout_.diagonalCost = DIAGONAL_UNITS;
    layout_.unitCost = 1.0 / COST_UNITS;
    goalTree_.setGrid(layout_, cellSteps, stateSteps, STEP_UNITS);
}

void LevelGraph::refreshEnterCost(int firstColumn, int lastColumn, int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
        {
            const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
            // A blocked count wins over a near-wall count; an unmarked cell costs nothing extra
            // beyond the step.
            enterCost_[cellOf(static_cast<int>(cell))] = blockedCount_[cell] > 0    ? GridLayout::BLOCKED
                                                         : nearWallCount_[cell] > 0 ? NEAR_WALL_UNITS
                                                                                    : 0;
        }
}

void LevelGraph::addBlocker(float x, float y, float width, float height)
{
    changeBlocker(x, y, width, height, 1);
}

void LevelGraph::removeBlocker(float x, float y, float width, float height)
{
    changeBlocker(x, y, width, height, -1);
}

void LevelGraph::changeBlocker(float x, float y, float width, float height, int delta)
{
    // Grid coordinates, in cells.
    const float gx = x / cellWidth_;
    const float gy = y / cellHeight_;
    const float gw = width / cellWidth_;
    const float gh = height / cellHeight_;

    // At x 75 and width 50 on 50-wide cells, gx is 1.5 and gw is 1, so columns 1..2 are blocked.
    const IndexRange blockedColumns = clampedRange(std::trunc(gx), gx + gw, columns_);
    const IndexRange blockedRows = clampedRange(std::trunc(gy), gy + gh, rows_);
    for (int row = blockedRows.first; row <= blockedRows.last; ++row)
        for (int column = blockedColumns.first; column <= blockedColumns.last; ++column)
            blockedCount_[static_cast<std::size_t>(row) * columns_ + column] += delta;

    // One cell wider on each side: the same blocker marks columns 0..3 as near a wall.
    const IndexRange marginColumns = clampedRange(std::trunc(gx) - 1.0f, gx + gw + 1.0f, columns_);
    const IndexRange marginRows = clampedRange(std::trunc(gy) - 1.0f, gy + gh + 1.0f, rows_);
    for (int row = marginRows.first; row <= marginRows.last; ++row)
        for (int column = marginColumns.first; column <= marginColumns.last; ++column)
            nearWallCount_[static_cast<std::size_t>(row) * columns_ + column] += delta;
    // The blocked cells lie inside the band.
    refreshEnterCost(marginColumns.first, marginColumns.last, marginRows.first, marginRows.last);

    graphChanged();
}

void LevelGraph::graphChanged()
{
    // Every cost change must pass here so that trees, labels and cached searcher state keyed by
    // the old version are dropped.
    ++version_;
    if (pather_)
        pather_->reset();
}

int LevelGraph::findPath(float fromX, float fromY, float toX, float toY, std::vector<sf::Vector2f>& path,
                         float& cost)
{
    // Cost is zero on every failure; path is appended to, never cleared.
    cost = 0.0f;
    if (blockedCount_.empty() || !pather_)
        return PathSearcher::NO_SOLUTION;
    const int start = stateAt(fromX, fromY);
    const int goal = stateAt(toX, toY);
    if (start == goal)
        return PathSearcher::START_END_SAME;
    if (!canReach(start, goal))
        return PathSearcher::NO_SOLUTION;

    // The goal tree is asked only from the AFTER_SEARCHES-th search in a row for one goal; while
    // its tree has not reached the start, the PathSearcher answers instead.
    const int code = goalTree_.isRepeatedGoal(goal, version_) &&
                             goalTree_.answer(start, cellOf(start), goal, cellOf(goal), version_, states_, cost)
                         ? PathSearcher::SOLVED
                         : pather_->solve(start, goal, &states_, &cost);
    if (code == PathSearcher::SOLVED)
        for (const int state : states_)
            path.push_back(positionOf(state));
    return code;
}

float LevelGraph::enterCost(int column, int row, float baseCost) const
{
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return IMPASSABLE;
    const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
    if (blockedCount_[cell] > 0)
        return IMPASSABLE;
    return nearWallCount_[cell] > 0 ? baseCost + NEAR_WALL_PENALTY : baseCost;
}

float LevelGraph::leastCostEstimate(int stateStart, int stateEnd)
{
    // Column distance plus row distance, in steps.
    return static_cast<float>(std::abs(columnOf(stateStart) - columnOf(stateEnd)) +
                              std::abs(rowOf(stateStart) - rowOf(stateEnd)));
}

void LevelGraph::adjacentCost(int state, std::vector<StateCost>* adjacent)
{
    // A state off the grid still yields eight neighbours, all IMPASSABLE.
    const bool onGrid = state >= 0 && static_cast<std::size_t>(state) < blockedCount_.size();
    const int column = columnOf(state);
    const int row = rowOf(state);
    for (const Step& step : STEPS)
    {
        const int nextColumn = column + step.column;
        const int nextRow = row + step.row;
        const float cost = onGrid ? enterCost(nextColumn, nextRow, step.cost) : IMPASSABLE;
        adjacent->push_back({nextRow * columns_ + nextColumn, cost});
    }
}

void LevelGraph::printStateInfo(int state)
{
    logLine("(%d, %d)", columnOf(state), rowOf(state));
}

const GridLayout* LevelGraph::gridLayout()
{
    return layout_.enterCost ? &layout_ : nullptr;
}

int LevelGraph::cellOf(int state) const
{
    // With 4 columns, state 5 is column 1, row 1, and maps to 2 * 6 + 2 = 14.
    return (rowOf(state) + 1) * (columns_ + 2) + columnOf(state) + 1;
}

int LevelGraph::columnOf(int state) const
{
    // Derived from rowOf, so it shares its multiplication rather than taking a remainder.
    return state - rowOf(state) * columns_;
}

int LevelGraph::rowOf(int state) const
{
    // A multiplication instead of an integer division, which the estimate pays for on every search step.
    // Exact: the half-state offset keeps the product more than 0.5 / columns away from a whole number, far
    // beyond double rounding for any grid of MAX_CELLS.
    return static_cast<int>((state + 0.5) * inverseColumns_);
}

int LevelGraph::stateAt(float x, float y) const
{
    if (blockedCount_.empty())
        return -1;
    // -1 for an empty grid. Otherwise the nearest cell corner: x 74 over 50-wide cells gives
    // column 1.
    return nearestIndex(y / cellHeight_, rows_) * columns_ + nearestIndex(x / cellWidth_, columns_);
}

sf::Vector2f LevelGraph::positionOf(int state) const
{
    // The cell's top-left corner in level units, the inverse of stateAt for points on a corner.
    return {static_cast<float>(columnOf(state)) * cellWidth_, static_cast<float>(rowOf(state)) * cellHeight_};
}

std::int32_t LevelGraph::blockedCountAt(int column, int row) const
{
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return 0;
    return blockedCount_[static_cast<std::size_t>(row) * columns_ + column];
}

std::int32_t LevelGraph::nearWallCountAt(int column, int row) const
{
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return 0;
    return nearWallCount_[static_cast<std::size_t>(row) * columns_ + column];
}

bool LevelGraph::isBlocked(int column, int row) const
{
    // Cells outside the grid count as blocked too.
    return enterCost(column, row, STRAIGHT_COST) == IMPASSABLE;
}

bool LevelGraph::canReach(int start, int goal)
{
    // Labels are rebuilt at most once per grid version, on the first query after a change.
    if (reachabilityVersion_ != version_)
    {
        reachability_.label(blockedCount_, columns_, rows_);
        reachabilityVersion_ = version_;
    }
    return reachability_.canReach(start, goal);
}
