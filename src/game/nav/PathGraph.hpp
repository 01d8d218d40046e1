#pragma once

#include <cstdint>
#include <vector>

/// One edge leaving a state: where it leads and what taking it costs.
struct StateCost
{
    int state;
    float cost;
};

/// What a graph that is a grid of square cells can tell a searcher so that it walks the cells directly
/// instead of asking for every state's edges. States are row * columns + column; every cell steps to its
/// eight neighbours, paying the step's base cost plus what the entered cell adds. Costs are whole units.
struct GridLayout
{
    /// In enterCost: the cell is never entered.
    static constexpr std::uint16_t BLOCKED = 0xFFFF;

    int columns = 0;
    int rows = 0;
    /// Rows of columns + 2 entries, cell (column, row) at (row + 1) * (columns + 2) + column + 1: a border of
    /// BLOCKED all round lets a step skip bounds checks.
    const std::uint16_t* enterCost = nullptr;
    /// Largest value in enterCost other than BLOCKED.
    std::uint32_t highestEnterCost = 0;
    std::uint32_t straightCost = 1;
    /// At least straightCost and at most twice it, so that the octile distance never overestimates.
    std::uint32_t diagonalCost = 1;
    /// What one unit is in the graph's own float costs.
    double unitCost = 1.0;
};

/// A graph the PathSearcher can search; the searcher calls back through it while solving.
class PathGraph
{
public:
    virtual ~PathGraph() = default;

    /// Guess of the cost from one state to another; the searcher uses it as its heuristic.
    virtual float leastCostEstimate(int stateStart, int stateEnd) = 0;
    /// Appends every edge leaving the state; a cost of FLT_MAX marks an edge that must never be taken.
    virtual void adjacentCost(int state, std::vector<StateCost>* adjacent) = 0;
    /// Diagnostic output of one state; searches never call it.
    virtual void printStateInfo(int state) = 0;
    /// The grid this graph is, if it is one, describing the same edges as adjacentCost; asked on every
    /// search, so it must stay valid until the graph next changes.
    virtual const GridLayout* gridLayout() { return nullptr; }
};
