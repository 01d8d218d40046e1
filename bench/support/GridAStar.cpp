/*
 * Finds a cheapest eight-connected path over a GridLayout by A*, indexing cells in a grid widened
 * by one cell on each side so that all eight neighbour indices of an inner cell stay inside the
 * arrays without a bounds test. solve turns the start and goal states into bordered cells, prepare
 * sizes the arrays and advances the search stamp, and cells are then popped from a binary heap,
 * skipped when already closed, and expanded. Each improved cell records the step that reached it,
 * and writePath follows those steps back from the goal. Arrays and heap outlive a search; only the
 * stamp tells which nodes belong to the current one.
 */
#include "GridAStar.hpp"

#include <algorithm>
#include <cstdlib>

namespace
{
// The eight steps in order around a cell, east first; odd indices are exactly the diagonals, which
// isDiagonal relies on.
constexpr int STEP_COLUMN[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int STEP_ROW[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// search_ is reset once it reaches this, so the closed stamp 2 * search_ + 1 stays inside 32 bits:
// search_ peaks at 0x7FFFFFFE, giving 0xFFFFFFFD.
constexpr std::uint32_t LAST_SEARCH = 0x7FFFFFFE;
/// Open entries per cell to make room for: an improved cell is pushed again.
constexpr std::size_t HEAP_ENTRIES_PER_CELL = 2;

bool isDiagonal(int step)
{
    return step % 2 == 1;
}
} // namespace

// Besides sizing the arrays, prepare advances the search stamp, so a reserve uses up one stamp.
void GridAStar::reserve(const GridLayout& grid)
{
    prepare(grid);
    heap_.reserve(nodes_.size() * HEAP_ENTRIES_PER_CELL);
}

void GridAStar::prepare(const GridLayout& grid)
{
    grid_ = &grid;
    stride_ = grid.columns + 2;
    for (int step = 0; step < 8; ++step)
    {
        // Index difference for the step in the bordered grid: with 10 columns the stride is 12, so
        // step 1 (one right, one down) is 12 + 1 = 13.
        offset_[step] = STEP_ROW[step] * stride_ + STEP_COLUMN[step];
        stepCost_[step] = isDiagonal(step) ? grid.diagonalCost : grid.straightCost;
    }
    const std::size_t cells = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(grid.rows + 2);
    // Arrays only grow; new nodes get visit 0, below every stamp of the current search, which is
    // at least 1.
    if (nodes_.size() < cells)
    {
        nodes_.resize(cells, Node{0, 0});
        step_.resize(cells);
    }
    // On wrap every stamp is cleared, since old stamps could otherwise equal new ones.
    if (search_ >= LAST_SEARCH)
    {
        for (Node& node : nodes_)
            node.visit = 0;
        search_ = 0;
    }
    ++search_;
    heap_.clear();
}

GridAStar::Answer GridAStar::solve(const GridLayout& grid, int start, int goal, std::vector<int>& path,
                                   std::uint32_t& cost)
{
    path.clear();
    cost = 0;
    expanded_ = 0;
    const int cells = grid.columns * grid.rows;
    // Checked before prepare, so a rejected query leaves the stored grid, stamp and heap
    // untouched.
    if (!grid.enterCost || start < 0 || goal < 0 || start >= cells || goal >= cells)
        return NO_SOLUTION;
    // Returns with an empty path and zero cost before any state is touched.
    if (start == goal)
        return START_END_SAME;
    prepare(grid);
    // State to bordered cell: with 10 columns, state 23 is row 2, column 3, so cell (2 + 1) * 12 +
    // 3 + 1 = 40.
    const int startCell = (start / grid.columns + 1) * stride_ + start % grid.columns + 1;
    const int goalCell = (goal / grid.columns + 1) * stride_ + goal % grid.columns + 1;
    goalColumn_ = goal % grid.columns + 1;
    goalRow_ = goal / grid.columns + 1;

    // The start's step_ entry is never set; writePath stops on reaching startCell without reading
    // it.
    nodes_[startCell] = {0, 2 * search_};
    push(startCell, 0, estimate(start % grid.columns + 1, start / grid.columns + 1));
    while (!heap_.empty())
    {
        const Entry entry = pop();
        const int cell = entry.cell;
        // An improved cell leaves its older entries behind; they surface after the better one closed it.
        Node& node = nodes_[cell];
        if (node.visit == 2 * search_ + 1)
            continue;
        node.visit = 2 * search_ + 1;
        ++expanded_;
        // The goal is accepted when it is closed, not when first reached, so cheaper routes found
        // while it is still open replace its cost first.
        if (cell == goalCell)
        {
            writePath(startCell, goalCell, path);
            cost = node.cost;
            return SOLVED;
        }
        expand(cell);
    }
    return NO_SOLUTION;
}

// Octile distance over the straight and diagonal step costs, without enter costs: 5 across and 2
// down with costs 10 and 14 give 10 * 5 + 4 * 2 = 58, two diagonal and three straight steps.
inline std::uint32_t GridAStar::estimate(int column, int row) const
{
    const auto across = static_cast<std::uint32_t>(std::abs(column - goalColumn_));
    const auto down = static_cast<std::uint32_t>(std::abs(row - goalRow_));
    const std::uint32_t shorter = std::min(across, down);
    const std::uint32_t longer = std::max(across, down);
    return grid_->straightCost * longer + (grid_->diagonalCost - grid_->straightCost) * shorter;
}

inline void GridAStar::expand(int cell)
{
    const std::uint16_t* enterCost = grid_->enterCost;
    const std::uint32_t open = 2 * search_;
    const std::uint32_t base = nodes_[cell].cost;
    // One division per expanded cell; its neighbours' columns and rows follow from the step.
    const int row = cell / stride_;
    const int column = cell - row * stride_;
    for (int step = 0; step < 8; ++step)
    {
        const int next = cell + offset_[step];
        const std::uint32_t enter = enterCost[next];
        if (enter == GridLayout::BLOCKED)
            continue;
        const std::uint32_t reached = base + stepCost_[step] + enter;
        Node& node = nodes_[next];
        // Skipped when closed in this search, or open in it with a cost no higher; a stamp below
        // open is from an earlier search and counts as unreached whatever cost it holds.
        if (node.visit >= open && (node.visit > open || reached >= node.cost))
            continue;
        node = {reached, open};
        step_[next] = static_cast<std::uint8_t>(step);
        // Neighbour coordinates come from the step, so estimate needs no division.
        push(next, reached, estimate(column + STEP_COLUMN[step], row + STEP_ROW[step]));
    }
}

inline void GridAStar::push(int cell, std::uint32_t cost, std::uint32_t estimate)
{
    // Equal estimated totals are ordered by the lower word: the larger cost gives the smaller
    // value, so with totals of 100 a cell reached at 60 pops before one reached at 40.
    const std::uint64_t key = (std::uint64_t{cost + estimate} << 32) | (0xFFFFFFFFu - cost);
    heap_.push_back({key, cell});
    // The greater-than comparator turns the standard max-heap into a min-heap; pop must use the
    // same one.
    std::push_heap(heap_.begin(), heap_.end(), [](const Entry& a, const Entry& b) { return a.key > b.key; });
}

inline GridAStar::Entry GridAStar::pop()
{
    std::pop_heap(heap_.begin(), heap_.end(), [](const Entry& a, const Entry& b) { return a.key > b.key; });
    const Entry top = heap_.back();
    heap_.pop_back();
    return top;
}

int GridAStar::stateOf(int cell) const
{
    const int row = cell / stride_;
    // Inverse of the conversion in solve: cell 40 with stride 12 and 10 columns is row 3, giving
    // (3 - 1) * 10 + 40 - 36 - 1 = 23.
    return (row - 1) * grid_->columns + (cell - row * stride_ - 1);
}

void GridAStar::writePath(int startCell, int goalCell, std::vector<int>& path) const
{
    // Walks back by undoing each cell's recorded step, then reverses so the start comes first;
    // path is only appended to, so solve's clear is what empties it.
    for (int cell = goalCell; cell != startCell; cell -= offset_[step_[cell]])
        path.push_back(stateOf(cell));
    path.push_back(stateOf(startCell));
    std::reverse(path.begin(), path.end());
}
