#pragma once

#include <vector>

/// One edge leaving a state: where it leads and what taking it costs.
struct StateCost
{
    int state;
    float cost;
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
};
