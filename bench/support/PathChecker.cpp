/*
 * Judges each answer against Dijkstra's cheapest cost on the graph as it stands when the query is
 * asked. check runs its tests in a fixed order: the answer code against optimumFor's, then, for a
 * solved answer, the path's ends, each step through walk, the reported cost against the summed
 * units, and the units against the optimum. The first failing test is counted and the rest are
 * skipped. fault counts every failure but describes only the first few per tally. walk reuses
 * adjacent_ for every step of every path.
 */
#include "PathChecker.hpp"

#include "game/nav/LevelGraph.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace
{
// Failures beyond this many still add to their counter but get no description.
constexpr std::size_t FAULTS_KEPT = 3;
/// Floats summed along a long path drift; a reported cost may differ from the exact sum by this fraction.
constexpr double COST_TOLERANCE = 1e-3;
} // namespace

PathChecker::PathChecker(LevelGraph& graph) : graph_(graph)
{
    // Room for eight entries up front; walk clears and refills the list for every step, so its
    // capacity carries over between steps and calls.
    adjacent_.reserve(8);
}

Optimum PathChecker::optimumFor(const ScenarioEvent& query)
{
    const int start = graph_.stateAt(query.fromX, query.fromY);
    const int goal = graph_.stateAt(query.toX, query.toY);
    const GridLayout* grid = graph_.gridLayout();
    // Same cell is decided before Dijkstra runs, so it gives START_END_SAME at cost 0 even where
    // the graph has no grid layout.
    if (start == goal)
        return {PathSearcher::START_END_SAME, 0};
    std::uint32_t units = 0;
    // No grid layout, or no route found by Dijkstra, both count as NO_SOLUTION.
    if (grid && dijkstra_.cheapest(*grid, start, goal, units))
        return {PathSearcher::SOLVED, units};
    return {PathSearcher::NO_SOLUTION, 0};
}

bool PathChecker::walk(const std::vector<sf::Vector2f>& path, std::uint32_t& units)
{
    units = 0;
    // Each point is paired with the one before it; a path of zero or one points takes no step and
    // returns true with 0 units.
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        const int from = graph_.stateAt(path[i - 1].x, path[i - 1].y);
        const int to = graph_.stateAt(path[i].x, path[i].y);
        adjacent_.clear();
        graph_.adjacentCost(from, &adjacent_);
        const auto edge = std::find_if(adjacent_.begin(), adjacent_.end(),
                                       [&](const StateCost& e) { return e.state == to; });
        // A step to a cell that is not among the neighbours, or across an edge priced at FLT_MAX,
        // fails the walk.
        if (edge == adjacent_.end() || edge->cost >= FLT_MAX)
            return false;
        // Each edge is rounded to whole units before it is added, so the total compares exactly
        // with Dijkstra's integer optimum.
        units += static_cast<std::uint32_t>(std::lround(edge->cost * LevelGraph::COST_UNITS));
    }
    return true;
}

void PathChecker::check(CheckTally& tally, const Optimum& optimum, const ScenarioEvent& query, int code,
                        float cost, const std::vector<sf::Vector2f>& path)
{
    ++tally.answers;
    // A wrong code ends the check at once, so a reachability mismatch is never also counted as a
    // bad path.
    if (code != optimum.code)
        return fault(tally, tally.reachMismatches,
                     "answer code " + std::to_string(code) + ", Dijkstra's " + std::to_string(optimum.code),
                     query);
    // An agreeing unsolved answer passes only if it carries no path; it still never adds to
    // solved.
    if (code != PathSearcher::SOLVED)
    {
        if (!path.empty())
            fault(tally, tally.invalidPaths, "a path with no solution", query);
        return;
    }
    std::uint32_t units = 0;
    // The ends are compared by cell, not by exact point, so the jittered query points still match
    // the path's first and last points.
    const bool ends =
        path.size() >= 2 &&
        graph_.stateAt(path.front().x, path.front().y) == graph_.stateAt(query.fromX, query.fromY) &&
        graph_.stateAt(path.back().x, path.back().y) == graph_.stateAt(query.toX, query.toY);
    if (!ends || !walk(path, units))
        return fault(tally, tally.invalidPaths, ends ? "a step that is no edge" : "wrong ends", query);
    const double summed = static_cast<double>(units) / LevelGraph::COST_UNITS;
    // The allowance is relative but never below 1e-3 absolute; for example a sum of 250 accepts a
    // reported cost within 0.25 of it.
    if (std::fabs(summed - cost) > COST_TOLERANCE * std::max(1.0, summed))
        return fault(tally, tally.invalidPaths,
                     "reported cost " + std::to_string(cost) + " for steps costing " + std::to_string(summed),
                     query);
    if (units > optimum.units)
        return fault(tally, tally.aboveOptimum,
                     "cost " + std::to_string(units) + " units, above the optimum " +
                         std::to_string(optimum.units),
                     query);
    // Cheaper than Dijkstra's would mean the checker itself is wrong.
    if (units < optimum.units)
        return fault(tally, tally.invalidPaths, "cost below Dijkstra's optimum", query);
    // Only an answer that passes every test counts as solved.
    ++tally.solved;
}

void PathChecker::fault(CheckTally& tally, int& counter, const std::string& what, const ScenarioEvent& query)
{
    ++counter;
    // The counter has already gone up, so the bad totals stay exact even when the description is
    // dropped.
    if (tally.faults.size() >= FAULTS_KEPT)
        return;
    char where[96];
    // snprintf cuts the text to fit the 96 bytes instead of overrunning them.
    std::snprintf(where, sizeof where, " (from %.1f,%.1f to %.1f,%.1f)", query.fromX, query.fromY, query.toX,
                  query.toY);
    tally.faults.push_back(what + where);
}
