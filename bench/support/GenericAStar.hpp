#pragma once

#include "game/nav/PathGraph.hpp"

#include <cstddef>
#include <queue>
#include <vector>

/// A* written against the search interface any graph offers (PathGraph: a virtual call per expanded state
/// for its edges, float costs), with std::priority_queue and flat arrays; the estimate is the octile
/// distance of a grid of the given width, as the game's. Only the entries a search touched are cleared
/// before the next, so it is not charged for wiping arrays of 260,000 cells.
class GenericAStar
{
public:
    GenericAStar(PathGraph& graph, std::size_t stateCount, int columns, float straightCost,
                 float diagonalCost);

    /// Fills path with the states from start to goal, both included, and cost; codes as PathSearcher's.
    int solve(int start, int goal, std::vector<int>& path, float& cost);

private:
    struct Entry
    {
        float priority;
        int state;
    };
    struct Later
    {
        bool operator()(const Entry& a, const Entry& b) const { return a.priority > b.priority; }
    };
    using Queue = std::priority_queue<Entry, std::vector<Entry>, Later>;

    float estimate(int state, int goal) const;
    void touch(int state);

    PathGraph& graph_;
    int columns_;
    float straightCost_;
    float diagonalCost_;
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<char> closed_;
    std::vector<char> open_;
    std::vector<int> touched_;
    std::vector<StateCost> adjacent_;
    Queue queue_;
};
