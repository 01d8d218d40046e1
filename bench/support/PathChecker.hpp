#pragma once

#include "GridDijkstra.hpp"
#include "Scenario.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <string>
#include <vector>

class LevelGraph;

/// The cheapest answer to one query, on the graph as it stood when the query was asked.
struct Optimum
{
    int code;
    std::uint32_t units;
};

/// What the checks found in one searcher's answers.
struct CheckTally
{
    int answers = 0;
    int solved = 0;
    int reachMismatches = 0;
    int invalidPaths = 0;
    int aboveOptimum = 0;
    /// The first few faults, described.
    std::vector<std::string> faults;

    int bad() const { return reachMismatches + invalidPaths + aboveOptimum; }
};

/// Judges path answers: the same reachability as Dijkstra's; a path of neighbouring cells from the start's
/// cell to the goal's that enters no blocked cell, its steps summed through the graph's own edge interface
/// (not the enter-cost array the searches read) matching the cost reported; and no dearer than Dijkstra's.
class PathChecker
{
public:
    explicit PathChecker(LevelGraph& graph);

    /// Dijkstra's answer to the query on the graph as it stands now.
    Optimum optimumFor(const ScenarioEvent& query);
    void check(CheckTally& tally, const Optimum& optimum, const ScenarioEvent& query, int code, float cost,
               const std::vector<sf::Vector2f>& path);
    /// The path's cost in whole units stepped through the graph's edges; false if a step is no edge.
    bool walk(const std::vector<sf::Vector2f>& path, std::uint32_t& units);

private:
    void fault(CheckTally& tally, int& counter, const std::string& what, const ScenarioEvent& query);

    LevelGraph& graph_;
    GridDijkstra dijkstra_;
    std::vector<StateCost> adjacent_;
};
