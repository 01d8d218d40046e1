#include "game/nav/GoalTree.hpp"

#include <algorithm>

namespace
{
/// Most tree frontiers stay far smaller than the grid; one wider still grows the queue.
constexpr std::size_t OPEN_RESERVE = std::size_t{1} << 16;

constexpr int STAMP_SHIFT = 4;
constexpr std::uint32_t CLOSED = 8;
constexpr std::uint32_t STEP_BITS = 7;
constexpr std::uint32_t LAST_STAMP = (std::uint32_t{1} << (32 - STAMP_SHIFT)) - 1;

/// The step back along the given one: the table lists each step four places from its reverse.
constexpr int reverseStep(int step)
{
    return step ^ 4;
}
} // namespace

void GoalTree::setGrid(const GridLayout& layout, const int (&cellSteps)[STEPS],
                       const int (&stateSteps)[STEPS], const std::uint32_t (&stepUnits)[STEPS])
{
    enterCost_ = layout.enterCost;
    cellCount_ = layout.enterCost ? static_cast<std::size_t>(layout.columns + 2) * (layout.rows + 2) : 0;
    widestStep_ = layout.diagonalCost + layout.highestEnterCost;
    unitCost_ = layout.unitCost;
    std::copy(std::begin(cellSteps), std::end(cellSteps), cellSteps_);
    std::copy(std::begin(stateSteps), std::end(stateSteps), stateSteps_);
    std::copy(std::begin(stepUnits), std::end(stepUnits), stepUnits_);
    // Sized when a tree is first planted; emptied so that no mark of the old grid survives.
    cells_.clear();
    stamp_ = 0;
    goal_ = -1;
}

bool GoalTree::isRepeatedGoal(int goal, std::uint64_t version)
{
    if (goal == lastGoal_ && version == lastGoalVersion_)
    {
        ++goalRepeats_;
    }
    else
    {
        lastGoal_ = goal;
        lastGoalVersion_ = version;
        goalRepeats_ = 1;
    }
    return goalRepeats_ >= AFTER_SEARCHES;
}

bool GoalTree::answer(int start, int startCell, int goal, int goalCell, std::uint64_t version,
                      std::vector<int>& states, float& cost)
{
    if (enterCost_[startCell] == GridLayout::BLOCKED)
        return false;
    if (goal_ != goal || version_ != version)
    {
        plant(goalCell);
        goal_ = goal;
        version_ = version;
    }

    if (!grow(startCell, GROWTH_LIMIT))
        return false;
    states.clear();
    cost = static_cast<float>(cells_[startCell].costToGoal * unitCost_);
    int state = start;
    states.push_back(state);
    for (int cell = startCell; state != goal;)
    {
        const std::uint32_t step = cells_[cell].mark & STEP_BITS;
        cell += cellSteps_[step];
        state += stateSteps_[step];
        states.push_back(state);
    }
    return true;
}

void GoalTree::plant(int goalCell)
{
    if (cells_.size() != cellCount_)
        cells_.assign(cellCount_, TreeCell{0, 0});
    if (stamp_ == LAST_STAMP)
    {
        for (TreeCell& cell : cells_)
            cell.mark = 0;
        stamp_ = 0;
    }
    ++stamp_;
    cells_[goalCell] = {0, stamp_ << STAMP_SHIFT};
    // Room for a wide frontier at once, as the grid search keeps, so that a tree reaching further than any
    // before does not allocate mid-game.
    open_.prepare(widestStep_, std::min(cells_.size(), OPEN_RESERVE));
    open_.clear(0);
    open_.push(goalCell, 0, 0);
}

bool GoalTree::contains(int cell, bool closed) const
{
    const std::uint32_t mark = cells_[cell].mark;
    return (mark >> STAMP_SHIFT) == stamp_ && (!closed || (mark & CLOSED));
}

bool GoalTree::grow(int startCell, std::size_t budget)
{
    while (!contains(startCell, true))
    {
        if (open_.empty() || budget-- == 0)
            return false;
        const BucketQueue::Item entry = open_.pop();
        TreeCell& cell = cells_[entry.id];
        if ((cell.mark & CLOSED) || entry.cost != cell.costToGoal)
            continue;
        cell.mark |= CLOSED;

        // Only free cells join, so the cell closed here can be entered.
        const std::uint32_t enter = enterCost_[entry.id];
        // The eight steps are their own reverses, so the same table lists every cell that can step here.
        for (int step = 0; step < STEPS; ++step)
        {
            const int from = entry.id + cellSteps_[step];
            if (enterCost_[from] == GridLayout::BLOCKED)
                continue;
            const std::uint32_t costToGoal = entry.cost + stepUnits_[step] + enter;
            TreeCell& fromCell = cells_[from];
            if (contains(from, false) && ((fromCell.mark & CLOSED) || costToGoal >= fromCell.costToGoal))
                continue;
            fromCell = {costToGoal, (stamp_ << STAMP_SHIFT) | static_cast<std::uint32_t>(reverseStep(step))};
            open_.push(from, costToGoal, costToGoal);
        }
    }
    return true;
}
