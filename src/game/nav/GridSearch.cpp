#include "game/nav/GridSearch.hpp"

#include <algorithm>
#include <cstdlib>

namespace
{
struct Step
{
    int column;
    int row;
    bool diagonal;
};

constexpr Step STEPS[8] = {
    {1, 0, false},  {1, 1, true},   {0, 1, false},  {-1, 1, true},
    {-1, 0, false}, {-1, -1, true}, {0, -1, false}, {1, -1, true},
};

constexpr std::uint32_t CLOSED = 8;
constexpr std::uint32_t STEP_BITS = 7;
constexpr int STAMP_SHIFT = 4;
constexpr std::uint32_t LAST_STAMP = (std::uint32_t{1} << (32 - STAMP_SHIFT)) - 1;

/// Most open lists stay far smaller than the grid; a larger one grows the queue while warming up.
constexpr std::size_t OPEN_RESERVE = std::size_t{1} << 16;
} // namespace

bool GridSearch::solve(const GridLayout& grid, int startState, int endState, std::vector<int>* path,
                       float* totalCost)
{
    expanded_ = 0;
    const long long cells = static_cast<long long>(grid.columns) * grid.rows;
    if (startState < 0 || endState < 0 || startState >= cells || endState >= cells || !grid.enterCost)
        return false;
    prepare(grid);

    const int startCell = cellOf(startState);
    const int goalCell = cellOf(endState);
    toGoal_ = {endState % grid.columns + 1, endState / grid.columns + 1, grid.straightCost,
               grid.diagonalCost};
    const std::uint32_t startEstimate = toGoal_(startState % grid.columns + 1, startState / grid.columns + 1);
    open_.clear(startEstimate);
    nodes_[startCell] = {0, stamp_ << STAMP_SHIFT};
    open_.push(startCell, 0, startEstimate);
    if (!run(goalCell))
        return false;

    writePath(startCell, goalCell, endState, path);
    if (totalCost)
        *totalCost = static_cast<float>(nodes_[goalCell].cost * grid.unitCost);
    return true;
}

void GridSearch::prepare(const GridLayout& grid)
{
    grid_ = &grid;
    stride_ = grid.columns + 2;
    inverseStride_ = 1.0 / stride_;
    for (int step = 0; step < 8; ++step)
    {
        cellOffset_[step] = STEPS[step].row * stride_ + STEPS[step].column;
        stateOffset_[step] = STEPS[step].row * grid.columns + STEPS[step].column;
    }

    const std::size_t cells = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(grid.rows + 2);
    if (nodes_.size() < cells)
        nodes_.resize(cells, Node{0, 0});
    if (stamp_ == LAST_STAMP)
    {
        for (Node& node : nodes_)
            node.mark = 0;
        stamp_ = 0;
    }
    ++stamp_;

    // A pushed priority exceeds the one being expanded by at most a step's cost plus the estimate's growth
    // over that step.
    const std::uint32_t spread = 2 * grid.diagonalCost + grid.highestEnterCost;
    open_.prepare(spread, std::min(cells, OPEN_RESERVE));
}

inline int GridSearch::cellOf(int state) const
{
    return (state / grid_->columns + 1) * stride_ + state % grid_->columns + 1;
}

bool GridSearch::run(int goalCell)
{
    while (!open_.empty())
    {
        const BucketQueue::Item item = open_.pop();
        Node& node = nodes_[item.id];
        // Everything queued carries this search's stamp; an improved cell leaves a stale copy behind.
        if ((node.mark & CLOSED) || item.cost != node.cost)
            continue;
        node.mark |= CLOSED;
        ++expanded_;
        if (item.id == goalCell)
            return true;
        expand(item.id, item.cost);
    }
    return false;
}

inline void GridSearch::expand(int cell, std::uint32_t cost)
{
    // Everything read in the loop is copied out first: the queue's stores could otherwise alias it, and each
    // step would load it again.
    const int stride = stride_;
    const int row = static_cast<int>((cell + 0.5) * inverseStride_);
    const int column = cell - row * stride;
    const Octile toGoal = toGoal_;
    const std::uint16_t* const enterCost = grid_->enterCost;
    Node* const nodes = nodes_.data();
    const std::uint32_t stamp = stamp_;
#pragma GCC unroll 8
    for (int step = 0; step < 8; ++step)
    {
        const int next = cell + STEPS[step].row * stride + STEPS[step].column;
        const std::uint32_t extra = enterCost[next];
        if (extra == GridLayout::BLOCKED)
            continue;
        const std::uint32_t reached =
            cost + (STEPS[step].diagonal ? toGoal.diagonal : toGoal.straight) + extra;
        Node& node = nodes[next];
        // The estimate never shrinks by more than a step costs, so a closed cell already has its cheapest
        // cost.
        if ((node.mark >> STAMP_SHIFT) == stamp && ((node.mark & CLOSED) || reached >= node.cost))
            continue;
        node = {reached, (stamp << STAMP_SHIFT) | static_cast<std::uint32_t>(step)};
        open_.push(next, reached, reached + toGoal(column + STEPS[step].column, row + STEPS[step].row));
    }
}

void GridSearch::writePath(int startCell, int goalCell, int goalState, std::vector<int>* path) const
{
    if (!path)
        return;
    std::size_t length = 1;
    for (int cell = goalCell; cell != startCell; cell -= cellOffset_[nodes_[cell].mark & STEP_BITS])
        ++length;
    path->resize(length);
    int state = goalState;
    std::size_t index = length;
    for (int cell = goalCell; cell != startCell;)
    {
        (*path)[--index] = state;
        const std::uint32_t step = nodes_[cell].mark & STEP_BITS;
        cell -= cellOffset_[step];
        state -= stateOffset_[step];
    }
    (*path)[0] = state;
}
