#pragma once

#include <cstdint>
#include <vector>

/// Free cells joined by steps (the eight neighbours) form components; a search between two of them would
/// only find out the hard way, by exhausting one. Labels each free cell with its component.
class ReachabilityLabels
{
public:
    /// Labels the cells of a grid of columns by rows whose blocked count (row by row) is not positive.
    void label(const std::vector<std::int32_t>& blockedCount, int columns, int rows);
    /// Whether a path joins the cells (row * columns + column) as last labelled. A blocked goal is never
    /// reached; a blocked start can still step out, into any free cell around it.
    bool canReach(int start, int goal) const;

private:
    /// True when (column, row) is on the grid and in the component.
    bool isIn(int column, int row, int component) const;

    int columns_ = 0;
    int rows_ = 0;
    /// -1 for a blocked cell.
    std::vector<int> component_;
    std::vector<int> floodStack_;
};
