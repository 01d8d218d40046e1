/*
 * Finds cheapest paths on a PathGraph with A*, reusing its arrays from one search to the next.
 * solve resets only the states the previous search touched. It then repeatedly pops the entry with
 * the lowest cost plus estimate, closes that state and relaxes its edges. An improved state is
 * pushed again rather than updated, and its stale entries are skipped when they are popped.
 */
#include "GenericAStar.hpp"

#include "game/nav/PathSearcher.hpp"

#include <algorithm>
#include <cfloat>
#include <cstdlib>

namespace
{
/// Open entries per state to make room for: an improved state is pushed again.
constexpr std::size_t QUEUE_ENTRIES_PER_STATE = 2;
constexpr std::size_t STEPS = 8;
} // namespace

GenericAStar::GenericAStar(PathGraph& graph, std::size_t stateCount, int columns, float straightCost,
                           float diagonalCost)
    : graph_(graph), columns_(columns), straightCost_(straightCost), diagonalCost_(diagonalCost),
      cost_(stateCount, FLT_MAX), parent_(stateCount, -1), closed_(stateCount, 0), open_(stateCount, 0)
{
    std::vector<Entry> storage;
    storage.reserve(stateCount * QUEUE_ENTRIES_PER_STATE);
    // The reserved vector becomes the queue's storage, so up to two entries per state are pushed
    // without reallocating.
    queue_ = Queue(Later{}, std::move(storage));
    touched_.reserve(stateCount);
    adjacent_.reserve(STEPS);
}

int GenericAStar::solve(int start, int goal, std::vector<int>& path, float& cost)
{
    path.clear();
    cost = 0.0f;
    // Same start and goal: empty path, cost 0, nothing searched.
    if (start == goal)
        return PathSearcher::START_END_SAME;
    for (const int state : touched_)
    {
        cost_[state] = FLT_MAX;
        closed_[state] = 0;
        open_[state] = 0;
    }
    touched_.clear();
    // A search that ended at the goal can leave entries behind.
    while (!queue_.empty())
        queue_.pop();

    touch(start);
    cost_[start] = 0.0f;
    parent_[start] = -1;
    open_[start] = 1;
    queue_.push({estimate(start, goal), start});
    while (!queue_.empty())
    {
        const int current = queue_.top().state;
        queue_.pop();
        // A stale entry for a state already closed through a cheaper one.
        if (closed_[current])
            continue;
        closed_[current] = 1;
        open_[current] = 0;
        if (current == goal)
        {
            // parent_ is not reset between searches, but each state on this chain had its parent
            // set in this search, and the start's -1 ends the chain.
            for (int state = goal; state >= 0; state = parent_[state])
                path.push_back(state);
            std::reverse(path.begin(), path.end());
            cost = cost_[goal];
            return PathSearcher::SOLVED;
        }
        adjacent_.clear();
        graph_.adjacentCost(current, &adjacent_);
        for (const StateCost& edge : adjacent_)
        {
            // A cost of FLT_MAX or more marks an edge that cannot be taken.
            if (edge.cost >= FLT_MAX || closed_[edge.state])
                continue;
            const float reached = cost_[current] + edge.cost;
            if (reached < cost_[edge.state])
            {
                touch(edge.state);
                cost_[edge.state] = reached;
                parent_[edge.state] = current;
                open_[edge.state] = 1;
                queue_.push({reached + estimate(edge.state, goal), edge.state});
            }
        }
    }
    return PathSearcher::NO_SOLUTION;
}

float GenericAStar::estimate(int state, int goal) const
{
    const int across = std::abs(state % columns_ - goal % columns_);
    const int down = std::abs(state / columns_ - goal / columns_);
    // Octile distance: 3 across and 1 down, with straight 1 and diagonal 1.414, give 1·3 + 0.414·1
    // = 3.414.
    return straightCost_ * static_cast<float>(std::max(across, down)) +
           (diagonalCost_ - straightCost_) * static_cast<float>(std::min(across, down));
}

void GenericAStar::touch(int state)
{
    // A state is listed once, the first time a search reaches it; later improvements find it open
    // or with a finite cost.
    if (!open_[state] && cost_[state] == FLT_MAX)
        touched_.push_back(state);
}
