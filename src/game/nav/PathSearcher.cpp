#include "game/nav/PathSearcher.hpp"

#include <algorithm>
#include <cfloat>
#include <cstring>

namespace
{
bool isUsableEdge(const StateCost& edge)
{
    // Written so that NaN costs fail too.
    return edge.state >= 0 && edge.cost >= 0.0f && edge.cost < FLT_MAX;
}

/// Maps a float to an unsigned integer of the same order.
std::uint32_t orderedBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

// Cheaper total first; among equals the one further from the start, which dives toward the goal instead of
// widening a front of equal estimates.
std::uint64_t openKey(float totalEstimate, float costFromStart)
{
    return (std::uint64_t{orderedBits(totalEstimate)} << 32) | ~orderedBits(costFromStart);
}

struct Later
{
    template <class Entry> bool operator()(const Entry& a, const Entry& b) const { return a.key > b.key; }
};

} // namespace

PathSearcher::PathSearcher(PathGraph* graph, unsigned allocate, unsigned typicalAdjacent) : graph_(graph)
{
    nodes_.reserve(allocate);
    spans_.reserve(allocate);
    open_.reserve(allocate);
    edges_.reserve(static_cast<std::size_t>(allocate) * typicalAdjacent);
}

void PathSearcher::reset()
{
    edges_.clear();
    if (++edgeStamp_ == 0)
    {
        for (EdgeSpan& span : spans_)
            span.stamp = 0;
        edgeStamp_ = 1;
    }
}

inline PathSearcher::OpenEntry PathSearcher::entryFor(int state) const
{
    const Node& node = nodes_[state];
    return {openKey(node.costFromStart + node.estimateToEnd, node.costFromStart), node.costFromStart, state};
}

inline void PathSearcher::pushOpen(const OpenEntry& entry)
{
    open_.push_back(entry);
    std::push_heap(open_.begin(), open_.end(), Later{});
}

inline PathSearcher::OpenEntry PathSearcher::popOpen()
{
    std::pop_heap(open_.begin(), open_.end(), Later{});
    const OpenEntry top = open_.back();
    open_.pop_back();
    return top;
}

int PathSearcher::solve(int startState, int endState, std::vector<int>* path, float* totalCost)
{
    if (path)
        path->clear();
    if (totalCost)
        *totalCost = 0.0f;
    expanded_ = 0;
    if (startState == endState)
        return START_END_SAME;
    if (startState < 0 || endState < 0)
        return NO_SOLUTION;
    // Asked every time rather than kept, so that nothing about the grid outlives a change to it.
    if (const GridLayout* grid = graph_->gridLayout())
    {
        const bool solved = grid_.solve(*grid, startState, endState, path, totalCost);
        expanded_ = grid_.getExpandedCount();
        return solved ? SOLVED : NO_SOLUTION;
    }

    // The goal gets storage only if it is reached.
    ensureState(startState);
    if (searchStamp_ >= UINT32_MAX - 2)
    {
        for (Node& node : nodes_)
            node.stamp = 0;
        searchStamp_ = 0;
    }
    searchStamp_ += 2;
    const std::uint32_t openStamp = searchStamp_;
    const std::uint32_t closedStamp = searchStamp_ + 1;
    open_.clear();

    Node& start = nodes_[startState];
    start.costFromStart = 0.0f;
    start.estimateToEnd = graph_->leastCostEstimate(startState, endState);
    start.parent = -1;
    start.stamp = openStamp;

    // The cheapest state just reached skips the open list when nothing there is cheaper, saving a push and
    // a pop on the steps that head straight on.
    OpenEntry next = entryFor(startState);
    bool haveNext = true;
    while (haveNext || !open_.empty())
    {
        const OpenEntry entry = haveNext ? next : popOpen();
        haveNext = false;
        const int current = entry.state;
        Node& node = nodes_[current];
        if (node.stamp == closedStamp || entry.costFromStart != node.costFromStart)
            continue;
        node.stamp = closedStamp;
        ++expanded_;
        if (current == endState)
        {
            writePath(endState, path);
            if (totalCost)
                *totalCost = node.costFromStart;
            return SOLVED;
        }

        if (spans_[current].stamp != edgeStamp_)
            fetchEdges(current);
        const float currentCost = nodes_[current].costFromStart;
        const int edgeEnd = spans_[current].begin + spans_[current].count;
        for (int i = spans_[current].begin; i < edgeEnd; ++i)
        {
            const StateCost edge = edges_[i];
            const float cost = currentCost + edge.cost;
            Node& reached = nodes_[edge.state];
            if (reached.stamp != openStamp && reached.stamp != closedStamp)
            {
                reached.estimateToEnd = graph_->leastCostEstimate(edge.state, endState);
            }
            else if (!(cost < reached.costFromStart))
            {
                continue;
            }
            // The estimate may overshoot, so even a closed state can turn out cheaper: it is opened again.
            reached.costFromStart = cost;
            reached.parent = current;
            reached.stamp = openStamp;
            const OpenEntry child = entryFor(edge.state);
            if (!haveNext)
            {
                next = child;
                haveNext = true;
            }
            else if (child.key < next.key)
            {
                pushOpen(next);
                next = child;
            }
            else
            {
                pushOpen(child);
            }
        }
        if (haveNext && !open_.empty() && open_.front().key < next.key)
        {
            pushOpen(next);
            haveNext = false;
        }
    }
    return NO_SOLUTION;
}

void PathSearcher::ensureState(int state)
{
    const auto needed = static_cast<std::size_t>(state) + 1;
    if (needed > nodes_.size())
    {
        nodes_.resize(std::max(needed, nodes_.size() * 2), Node{});
        spans_.resize(nodes_.size(), EdgeSpan{});
    }
}

void PathSearcher::fetchEdges(int state)
{
    const std::size_t begin = edges_.size();
    graph_->adjacentCost(state, &edges_);

    // Impassable edges are dropped here once instead of being skipped on every expansion.
    std::size_t kept = begin;
    int highest = -1;
    for (std::size_t i = begin; i < edges_.size(); ++i)
    {
        if (isUsableEdge(edges_[i]))
        {
            highest = std::max(highest, edges_[i].state);
            edges_[kept++] = edges_[i];
        }
    }
    edges_.resize(kept);
    if (highest >= 0)
        ensureState(highest);

    spans_[state] = {static_cast<int>(begin), static_cast<int>(kept - begin), edgeStamp_};
}

void PathSearcher::writePath(int endState, std::vector<int>* path) const
{
    if (!path)
        return;
    std::size_t length = 0;
    for (int state = endState; state >= 0; state = nodes_[state].parent)
        ++length;
    path->resize(length);
    std::size_t index = length;
    for (int state = endState; state >= 0; state = nodes_[state].parent)
        (*path)[--index] = state;
}
