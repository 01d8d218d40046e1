/*
 * Computes the cheapest cost between two states of a GridLayout by Dijkstra's search, over the
 * same bordered cell indexing, step costs and enter costs as the A* reference, but with no
 * estimate and no path. best_ and done_ are refilled on every call, so a call depends on nothing
 * left by earlier ones.
 */
#include "GridDijkstra.hpp"

#include <functional>
#include <limits>
#include <queue>
#include <utility>

bool GridDijkstra::cheapest(const GridLayout& grid, int start, int goal, std::uint32_t& cost)
{
    constexpr std::uint32_t UNREACHED = std::numeric_limits<std::uint32_t>::max();
    const int stride = grid.columns + 2;
    const std::size_t cells = static_cast<std::size_t>(stride) * (grid.rows + 2);
    best_.assign(cells, UNREACHED);
    done_.assign(cells, 0);
    // State to cell in the grid widened by one on every side, so the neighbour indices of an inner
    // cell need no bounds test.
    auto cellOf = [&](int state) { return (state / grid.columns + 1) * stride + state % grid.columns + 1; };
    const int goalCell = cellOf(goal);

    using Item = std::pair<std::uint32_t, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    best_[cellOf(start)] = 0;
    open.push({0, cellOf(start)});
    while (!open.empty())
    {
        const auto [reached, cell] = open.top();
        open.pop();
        // A cell may be queued once per improvement; only its first, cheapest pop counts and later
        // ones are skipped.
        if (done_[cell])
            continue;
        done_[cell] = 1;
        if (cell == goalCell)
        {
            cost = reached;
            return true;
        }
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                if (dx == 0 && dy == 0)
                    continue;
                const int next = cell + dy * stride + dx;
                if (grid.enterCost[next] == GridLayout::BLOCKED)
                    continue;
                const std::uint32_t step = dx != 0 && dy != 0 ? grid.diagonalCost : grid.straightCost;
                const std::uint32_t through = reached + step + grid.enterCost[next];
                // Only a strictly lower cost is pushed, so equal routes add no entries.
                if (through < best_[next])
                {
                    best_[next] = through;
                    open.push({through, next});
                }
            }
    }
    return false;
}
