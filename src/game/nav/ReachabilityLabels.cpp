/*
 * Splits the free cells of a grid into components joined by steps to any of the eight neighbours,
 * using an explicit stack instead of recursion, and then answers reachability by comparing
 * component labels. label must run before canReach, which reads the grid size and labels as last
 * labelled.
 */
#include "game/nav/ReachabilityLabels.hpp"

void ReachabilityLabels::label(const std::vector<std::int32_t>& blockedCount, int columns, int rows)
{
    columns_ = columns;
    rows_ = rows;
    // Any step between two free cells can be taken both ways, so reachability among them is symmetric.
    component_.assign(blockedCount.size(), -1);
    int label = 0;
    // Each free cell not yet labelled seeds a new component, so labels count up from 0 in
    // row-major order of each component's first cell; two free areas split by a wall get 0 and 1.
    for (std::size_t seed = 0; seed < blockedCount.size(); ++seed)
    {
        if (blockedCount[seed] > 0 || component_[seed] >= 0)
            continue;
        // A cell is labelled as it is pushed rather than as it is popped, so each cell enters the
        // stack at most once.
        component_[seed] = label;
        floodStack_.push_back(static_cast<int>(seed));
        while (!floodStack_.empty())
        {
            const int cell = floodStack_.back();
            floodStack_.pop_back();
            const int column = cell % columns_;
            const int row = cell / columns_;
            for (int nextRow = row - 1; nextRow <= row + 1; ++nextRow)
                for (int nextColumn = column - 1; nextColumn <= column + 1; ++nextColumn)
                {
                    // Diagonal neighbours count too, so two free cells touching only at a corner
                    // share a component.
                    if (nextColumn < 0 || nextRow < 0 || nextColumn >= columns_ || nextRow >= rows_)
                        continue;
                    const int next = nextRow * columns_ + nextColumn;
                    if (blockedCount[next] <= 0 && component_[next] < 0)
                    {
                        component_[next] = label;
                        floodStack_.push_back(next);
                    }
                }
        }
        ++label;
    }
}

bool ReachabilityLabels::canReach(int start, int goal) const
{
    const int goalComponent = component_[goal];
    if (goalComponent < 0)
        return false;
    if (component_[start] >= 0)
        return component_[start] == goalComponent;
    // A blocked start has no label of its own, so it can reach the goal only by stepping into a
    // neighbour that is in the goal's component.
    const int column = start % columns_;
    const int row = start / columns_;
    for (int nextRow = row - 1; nextRow <= row + 1; ++nextRow)
        for (int nextColumn = column - 1; nextColumn <= column + 1; ++nextColumn)
            if (isIn(nextColumn, nextRow, goalComponent))
                return true;
    return false;
}

bool ReachabilityLabels::isIn(int column, int row, int component) const
{
    return column >= 0 && row >= 0 && column < columns_ && row < rows_ &&
           component_[row * columns_ + column] == component;
}
