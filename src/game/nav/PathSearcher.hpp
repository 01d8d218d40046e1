#pragma once

#include "game/nav/GridSearch.hpp"
#include "game/nav/PathGraph.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

/// A* over a PathGraph whose states are the integers 0..N-1, N discovered as states turn up.
/// Node storage and the graph's edges are kept between searches, so a warmed-up search allocates nothing;
/// reset() forgets the edges when the graph changes. A graph that is a grid is searched cell by cell instead,
/// by a GridSearch.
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
    /// Search data only, 16 bytes, so that the neighbours of a state mostly share its cache line.
    struct Node
    {
        float costFromStart;
        float estimateToEnd;
        int parent;
        /// searchStamp_ while open, searchStamp_ + 1 once closed; anything else means not reached yet.
        std::uint32_t stamp;
    };

    /// Where a state's usable edges sit in edges_; valid while stamp equals edgeStamp_.
    struct EdgeSpan
    {
        int begin;
        int count;
        std::uint32_t stamp;
    };

    /// The open list holds copies rather than updating entries in place: an improved state is pushed again
    /// and the outdated copy skipped when it surfaces, which keeps sifting inside the heap's own memory.
    struct OpenEntry
    {
        /// Total estimate, then the cost so far reversed, packed so that one comparison orders both.
        std::uint64_t key;
        float costFromStart;
        int state;
    };

    void ensureState(int state);
    void fetchEdges(int state);
    OpenEntry entryFor(int state) const;
    void pushOpen(const OpenEntry& entry);
    OpenEntry popOpen();
    void writePath(int endState, std::vector<int>* path) const;

    PathGraph* graph_;
    GridSearch grid_;
    std::vector<Node> nodes_;
    std::vector<EdgeSpan> spans_;
    std::vector<StateCost> edges_;
    std::vector<OpenEntry> open_;
    std::uint32_t searchStamp_ = 0;
    std::uint32_t edgeStamp_ = 1;
    std::size_t expanded_ = 0;
};
