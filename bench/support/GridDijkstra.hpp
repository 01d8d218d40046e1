#pragma once

#include "game/nav/PathGraph.hpp"

#include <cstdint>
#include <vector>

/// The optimum the path bench checks every answer against: Dijkstra's search over a GridLayout, as simple
/// as it can be written, sharing no code with the searches it judges.
class GridDijkstra
{
public:
    /// True when the goal can be reached from the start; cost is then the cheapest path's, in grid units.
    bool cheapest(const GridLayout& grid, int start, int goal, std::uint32_t& cost);

private:
    std::vector<std::uint32_t> best_;
    std::vector<char> done_;
};
