#pragma once

#include "game/PathGraph.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

/// A* over a PathGraph whose states are the integers 0..N-1, N discovered as states turn up.
/// Node storage and the graph's edges are kept between searches, so a warmed-up search allocates nothing;
/// reset() forgets the edges when the graph changes.
class PathSearcher
{
public:
    enum
    {
        SOLVED = 0,
        NO_SOLUTION = 1,
        START_END_SAME = 2
    };

    /// allocate: states to make room for at once; typicalAdjacent: expected edges per state.
    explicit PathSearcher(PathGraph* graph, unsigned allocate = 250, unsigned typicalAdjacent = 6);

    /// Fills path with the states from start to end, both included, and totalCost with the sum of its
    /// edge costs. On NO_SOLUTION or START_END_SAME the path is empty and the cost 0.
    int solve(int startState, int endState, std::vector<int>* path, float* totalCost);

    /// Forgets every edge cost fetched from the graph; call whenever the graph changes.
    void reset();

    /// States taken off the open list by the last solve, re-expansions included.
    std::size_t getExpandedCount() const { return expanded_; }

private:
    static constexpr int NOT_QUEUED = -1;
    static constexpr int CLOSED = -2;

    struct Node
    {
        float costFromStart;
        float totalEstimate;
        int parent;
        int heapIndex;
        std::uint32_t searchStamp;
        std::uint32_t edgeStamp;
        int edgeBegin;
        int edgeCount;
    };

    /// Keys live in the heap itself so that sifting never leaves it.
    struct HeapEntry
    {
        float totalEstimate;
        float costFromStart;
        int state;
    };

    void ensureState(int state);
    void fetchEdges(int state);
    void heapPush(int state);
    int heapPop();
    void siftUp(int index, HeapEntry entry);
    void siftDown(int index, HeapEntry entry);
    void writePath(int endState, std::vector<int>* path) const;

    PathGraph* graph_;
    std::vector<Node> nodes_;
    std::vector<StateCost> edges_;
    std::vector<HeapEntry> heap_;
    std::uint32_t searchStamp_ = 0;
    std::uint32_t edgeStamp_ = 1;
    std::size_t expanded_ = 0;
};
