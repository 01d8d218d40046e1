/*
 * Runs one bench case: loads the timed scenario's level into the game's LevelGraph, asks the
 * checker for the optimum of every query of the warm-up and timed scenarios, then plays those
 * scenarios through each contender — the game's own search, GridAStar and, when asked,
 * GenericAStar — checking every answer against its optimum. Warm-ups are played once per
 * contender, untimed; in timed passes each query is wrapped with a steady clock and an allocation
 * count, and answers of the game's own search may get faults from FaultInjection planted before
 * they are checked. The contenders share states_ as their output and turn it into points with
 * appendPoints.
 */
#include "PathCase.hpp"

#include "AllocationCounter.hpp"
#include "GenericAStar.hpp"
#include "GridAStar.hpp"

#include "game/nav/LevelGraph.hpp"
#include "game/nav/PathSearcher.hpp"

#include <chrono>
#include <memory>
#include <utility>

// find answers one query untimed; ours marks the game's own search, the only one faults are
// planted in; samples holds one duration in microseconds per timed query.
struct PathCase::Contender
{
    ScenarioPlayer::Finder find;
    bool ours;
    ContenderResult result;
    std::vector<double> samples;
};

PathCase::~PathCase() = default;

PathCase::PathCase(LevelGraph& graph, std::vector<const Scenario*> warmUps, const Scenario& timed, Ours ours,
                   bool withGeneric, FaultInjection& faults)
    : graph_(graph), warmUps_(std::move(warmUps)), timed_(timed), ours_(ours), withGeneric_(withGeneric),
      faults_(faults), checker_(graph)
{
}

std::vector<Optimum> PathCase::optimaOf(const Scenario& scenario)
{
    std::vector<Optimum> optima;
    ScenarioPlayer player(graph_, scenario);
    // Plays the scenario only to collect optima, one per query in the order the player poses them,
    // which play relies on when it looks them up by index; nothing is searched.
    player.play(
        [&](const ScenarioEvent& query, std::vector<sf::Vector2f>&, float&)
        {
            optima.push_back(checker_.optimumFor(query));
            return 0;
        },
        [](std::size_t, const ScenarioEvent&, int, float, const std::vector<sf::Vector2f>&) {});
    return optima;
}

CaseResult PathCase::run(int passes)
{
    const BenchLevel& level = *timed_.level;
    // Loaded before the optima are computed, since the checker was built on graph_.
    level.loadInto(graph_);
    std::vector<std::vector<Optimum>> warmUpOptima;
    for (const Scenario* warmUp : warmUps_)
        warmUpOptima.push_back(optimaOf(*warmUp));
    const std::vector<Optimum> timedOptima = optimaOf(timed_);

    // Room for one state per cell, so the shared output buffer does not grow during timed queries.
    states_.reserve(level.cellCount());
    // Fresh searchers each run, sized for this level before any query.
    searchOnly_ = std::make_unique<PathSearcher>(&graph_);
    aStar_ = std::make_unique<GridAStar>();
    aStar_->reserve(*graph_.gridLayout());
    std::vector<Contender> contenders;
    contenders.push_back({[this](const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost)
                          { return findOurs(e, path, cost); },
                          true,
                          {ours_ == FIND_PATH ? "findPath" : "search", {}, {}, {}, 0.0, 0},
                          {}});
    contenders.push_back({[this](const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost)
                          { return findAStar(e, path, cost); },
                          false,
                          {"A*", {}, {}, {}, 0.0, 0},
                          {}});
    if (withGeneric_)
    {
        generic_ = std::make_unique<GenericAStar>(graph_, level.cellCount(), level.columns,
                                                  LevelGraph::STRAIGHT_COST, LevelGraph::DIAGONAL_COST);
        contenders.push_back({[this](const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost)
                              { return findGeneric(e, path, cost); },
                              false,
                              {"generic", {}, {}, {}, 0.0, 0},
                              {}});
    }

    for (Contender& contender : contenders)
    {
        // Every contender finishes its warm-ups before any timed pass.
        for (std::size_t i = 0; i < warmUps_.size(); ++i)
            play(contender, *warmUps_[i], warmUpOptima[i], false);
        contender.samples.reserve(static_cast<std::size_t>(passes) * timedOptima.size());
    }
    // Reset after the warm-ups so only timed queries count; only findOurs in search mode and
    // findAStar add to them.
    oursExpanded_ = 0;
    aStarExpanded_ = 0;
    // Passes alternate contenders: each pass plays every contender once in turn.
    for (int pass = 0; pass < passes; ++pass)
        for (Contender& contender : contenders)
            play(contender, timed_, timedOptima, true);
    return summarise(contenders, timedOptima, passes);
}

CaseResult PathCase::summarise(std::vector<Contender>& contenders, const std::vector<Optimum>& optima,
                               int passes) const
{
    CaseResult result;
    result.name = timed_.name;
    result.queries = optima.size();
    for (const Optimum& optimum : optima)
        result.solved += optimum.code == PathSearcher::SOLVED;
    // Averages over every timed query: 3 passes of 200 queries divide by 600.
    const double timedQueries = static_cast<double>(passes) * static_cast<double>(result.queries);
    result.oursExpanded = static_cast<double>(oursExpanded_) / timedQueries;
    result.aStarExpanded = static_cast<double>(aStarExpanded_) / timedQueries;
    for (Contender& contender : contenders)
    {
        contender.result.times = QueryTimes::bestOfPasses(contender.samples, result.queries);
        // Heap calls divided by the number of timed samples, 0 when there are none.
        contender.result.heapCallsPerQuery =
            contender.samples.empty()
                ? 0.0
                : static_cast<double>(contender.result.heapCalls) / contender.samples.size();
        result.contenders.push_back(contender.result);
    }
    return result;
}

int PathCase::findOurs(const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost)
{
    // findPath builds its points itself and adds nothing to oursExpanded_.
    if (ours_ == FIND_PATH)
        return graph_.findPath(e.fromX, e.fromY, e.toX, e.toY, path, cost);
    const int code =
        searchOnly_->solve(graph_.stateAt(e.fromX, e.fromY), graph_.stateAt(e.toX, e.toY), &states_, &cost);
    oursExpanded_ += searchOnly_->getExpandedCount();
    if (code == PathSearcher::SOLVED)
        appendPoints(path);
    return code;
}

int PathCase::findAStar(const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost)
{
    const GridLayout* grid = graph_.gridLayout();
    std::uint32_t units = 0;
    const int code =
        aStar_->solve(*grid, graph_.stateAt(e.fromX, e.fromY), graph_.stateAt(e.toX, e.toY), states_, units);
    aStarExpanded_ += aStar_->getExpandedCount();
    // GridAStar counts whole units; unitCost scales them to the float cost the checker compares.
    cost = static_cast<float>(units * grid->unitCost);
    if (code == GridAStar::SOLVED)
        appendPoints(path);
    return code;
}

int PathCase::findGeneric(const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost)
{
    const int code =
        generic_->solve(graph_.stateAt(e.fromX, e.fromY), graph_.stateAt(e.toX, e.toY), states_, cost);
    if (code == PathSearcher::SOLVED)
        appendPoints(path);
    return code;
}

void PathCase::appendPoints(std::vector<sf::Vector2f>& path) const
{
    // The same output as findPath: the top-left corner of every cell on the way.
    for (const int state : states_)
        path.push_back(graph_.positionOf(state));
}

void PathCase::play(Contender& contender, const Scenario& scenario, const std::vector<Optimum>& optima,
                    bool timed)
{
    using Clock = std::chrono::steady_clock;
    // Warm-up and timed checks go into separate tallies.
    CheckTally& tally = timed ? contender.result.timed : contender.result.warmUp;
    ScenarioPlayer player(graph_, scenario);
    ScenarioPlayer::Finder find = contender.find;
    if (timed)
        find = [&](const ScenarioEvent& e, std::vector<sf::Vector2f>& path, float& cost)
        {
            const std::uint64_t before = AllocationCounter::calls();
            AllocationCounter::start();
            const Clock::time_point begin = Clock::now();
            int code = contender.find(e, path, cost);
            // Done inside the counted and timed window, so whatever touchHeap does is charged to
            // this query.
            if (contender.ours && faults_.plantNow(FaultInjection::ALLOCATION))
                AllocationCounter::touchHeap();
            const Clock::time_point end = Clock::now();
            AllocationCounter::stop();
            // Heap calls are the difference between the readings of calls() around the query.
            contender.result.heapCalls += AllocationCounter::calls() - before;
            contender.samples.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
            // Answer faults are planted after the clock stops, so they do not change the measured
            // time.
            if (contender.ours)
                plantAnswerFault(code, cost, path);
            return code;
        };
    // The checker sees the answer after any planted fault and finds its optimum by query index.
    player.play(find, [&](std::size_t index, const ScenarioEvent& query, int code, float cost,
                          const std::vector<sf::Vector2f>& path)
                { checker_.check(tally, optima[index], query, code, cost, path); });
}

void PathCase::plantAnswerFault(int& code, float& cost, std::vector<sf::Vector2f>& path)
{
    // Only solved answers of three or more points are altered, since STEP and COST rewrite around
    // path[1]. The kinds are asked in turn, so at most one is planted per answer and a later kind
    // is asked only when no earlier one was planted.
    if (code != PathSearcher::SOLVED || path.size() < 3)
        return;
    if (faults_.plantNow(FaultInjection::REACH))
    {
        // A solvable query reported as unreachable.
        code = PathSearcher::NO_SOLUTION;
        path.clear();
        cost = 0.0f;
    }
    else if (faults_.plantNow(FaultInjection::STEP))
    {
        // Two cells on from the start: never one step.
        path[1] = {path[0].x + 2 * LevelGraph::CELL_SIZE, path[0].y + 2 * LevelGraph::CELL_SIZE};
    }
    else if (faults_.plantNow(FaultInjection::COST))
    {
        // Out to the second cell and back, then on: every step an edge, the cost their true sum.
        path.insert(path.begin() + 1, {path[1], path[0]});
        // walk totals the altered path in units; dividing by COST_UNITS gives the float cost
        // reported with it.
        std::uint32_t units = 0;
        checker_.walk(path, units);
        cost = static_cast<float>(units) / LevelGraph::COST_UNITS;
    }
}
