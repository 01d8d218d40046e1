#include "mapcheck/RegionMap.hpp"

#include "game/nav/LevelGraph.hpp"

RegionMap::RegionMap(const LevelGraph& graph)
    : columns(graph.getColumns()), rows(graph.getRows()),
      regions(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), NO_REGION)
{
    std::vector<int> pending;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const std::size_t start = static_cast<std::size_t>(row) * columns + column;
            if (regions[start] != NO_REGION || graph.isBlocked(column, row))
                continue;
            regions[start] = regionCount;
            pending.assign(1, static_cast<int>(start));
            while (!pending.empty())
            {
                const int cell = pending.back();
                pending.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int c = cell % columns + dx;
                        const int r = cell / columns + dy;
                        if (c < 0 || r < 0 || c >= columns || r >= rows)
                            continue;
                        const std::size_t next = static_cast<std::size_t>(r) * columns + c;
                        if (regions[next] != NO_REGION || graph.isBlocked(c, r))
                            continue;
                        regions[next] = regionCount;
                        pending.push_back(static_cast<int>(next));
                    }
            }
            ++regionCount;
        }
}

int RegionMap::regionAt(int column, int row) const
{
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return NO_REGION;
    return regions[static_cast<std::size_t>(row) * columns + column];
}
