/*
 * Labels the navigation grid's free cells with region numbers by flood fill, where a cell reaches
 * any of its eight neighbours that is free. Starting cells are taken row-major from the top-left,
 * so regions are numbered from 0 in the order their first cell is met. regionAt reads the labels
 * back.
 */
#include "mapcheck/RegionMap.hpp"

#include "game/nav/LevelGraph.hpp"

// Each cell is labelled when pushed, so it enters the stack once at most; the neighbour test looks
// only at the target cell, so a diagonal step passes between two blocked cells.
RegionMap::RegionMap(const LevelGraph& graph)
    : columns_(graph.getColumns()), rows_(graph.getRows()),
      regions_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), NO_REGION)
{
    std::vector<int> pending;
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
        {
            const std::size_t start = static_cast<std::size_t>(row) * columns_ + column;
            if (regions_[start] != NO_REGION || graph.isBlocked(column, row))
                continue;
            regions_[start] = regionCount_;
            pending.assign(1, static_cast<int>(start));
            while (!pending.empty())
            {
                const int cell = pending.back();
                pending.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int c = cell % columns_ + dx;
                        const int r = cell / columns_ + dy;
                        if (c < 0 || r < 0 || c >= columns_ || r >= rows_)
                            continue;
                        const std::size_t next = static_cast<std::size_t>(r) * columns_ + c;
                        if (regions_[next] != NO_REGION || graph.isBlocked(c, r))
                            continue;
                        regions_[next] = regionCount_;
                        pending.push_back(static_cast<int>(next));
                    }
            }
            ++regionCount_;
        }
}

int RegionMap::regionAt(int column, int row) const
{
    // Cells outside the grid answer NO_REGION, the same as blocked ones.
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return NO_REGION;
    return regions_[static_cast<std::size_t>(row) * columns_ + column];
}
