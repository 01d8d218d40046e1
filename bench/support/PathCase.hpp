#pragma once

#include "FaultInjection.hpp"
#include "PathChecker.hpp"
#include "QueryTimes.hpp"
#include "Scenario.hpp"
#include "ScenarioPlayer.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GenericAStar;
class GridAStar;
class LevelGraph;
class PathSearcher;

/// One searcher's side of a case: its answers' checks, times and heap calls.
struct ContenderResult
{
    std::string label;
    CheckTally warmUp;
    CheckTally timed;
    QueryTimes times;
    double heapCallsPerQuery = 0.0;
    std::uint64_t heapCalls = 0;

    int bad() const { return warmUp.bad() + timed.bad(); }
};

/// The outcome of one case: the game's search first, then the references.
struct CaseResult
{
    std::string name;
    std::size_t queries = 0;
    int solved = 0;
    /// Cells expanded per timed query by the game's search alone and by the A*; 0 where not known (the
    /// game's findPath does not tell).
    double oursExpanded = 0.0;
    double aStarExpanded = 0.0;
    std::vector<ContenderResult> contenders;
};

/// Times the game's search beside the references on one scenario. Every searcher first answers the warm-up
/// scenarios (other queries, from other seeds), then the timed scenario several times, the searchers taking
/// turns pass by pass so that a change in the machine's load falls on all alike. Every answer of every pass
/// is checked; heap calls are counted inside the timed searches only.
class PathCase
{
public:
    enum Ours
    {
        /// LevelGraph::findPath: reachability labels, the tree kept for a repeated goal, the grid search.
        FIND_PATH,
        /// The search alone: a PathSearcher over the graph, which hands it to the grid search.
        SEARCH_ONLY
    };

    PathCase(LevelGraph& graph, std::vector<const Scenario*> warmUps, const Scenario& timed, Ours ours,
             bool withGeneric, FaultInjection& faults);
    ~PathCase();

    CaseResult run(int passes);

private:
    struct Contender;

    std::vector<Optimum> optimaOf(const Scenario& scenario);
    CaseResult summarise(std::vector<Contender>& contenders, const std::vector<Optimum>& optima,
                         int passes) const;
    // The searchers, answering as findPath does: a code, the points of the cells on the way and the cost.
    int findOurs(const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost);
    int findAStar(const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost);
    int findGeneric(const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost);
    void appendPoints(std::vector<sf::Vector2f>& path) const;
    void play(Contender& contender, const Scenario& scenario, const std::vector<Optimum>& optima, bool timed);
    /// Spoils an answer of the game's search as the planted fault asks.
    void plantAnswerFault(int& code, float& cost, std::vector<sf::Vector2f>& path);

    LevelGraph& graph_;
    std::vector<const Scenario*> warmUps_;
    const Scenario& timed_;
    Ours ours_;
    bool withGeneric_;
    FaultInjection& faults_;
    PathChecker checker_;

    std::unique_ptr<PathSearcher> searchOnly_;
    std::unique_ptr<GridAStar> aStar_;
    std::unique_ptr<GenericAStar> generic_;
    /// The states of the last answer, room for a path through every cell made at the start.
    std::vector<int> states_;
    std::uint64_t oursExpanded_ = 0;
    std::uint64_t aStarExpanded_ = 0;
};
