#pragma once

#include "Scenario.hpp"

#include <SFML/System/Vector2.hpp>

#include <functional>
#include <vector>

class LevelGraph;

/// Plays a scenario on the graph that holds its level, every door closed: opens and closes doors as the
/// events say and hands each query to a searcher, then closes the doors again. Doors are put back without
/// rebuilding the graph, so a warmed-up searcher keeps its storage.
class ScenarioPlayer
{
public:
    /// Answers one query: a code as PathSearcher's, the path's points and its cost.
    using Finder = std::function<int(const ScenarioEvent&, std::vector<sf::Vector2f>&, float&)>;
    /// Sees each query with its index and answer.
    using Observer =
        std::function<void(std::size_t, const ScenarioEvent&, int, float, const std::vector<sf::Vector2f>&)>;

    ScenarioPlayer(LevelGraph& graph, const Scenario& scenario);

    void play(const Finder& find, const Observer& observe);

private:
    void closeDoors();

    LevelGraph& graph_;
    const Scenario& scenario_;
    std::vector<char> open_;
    std::vector<sf::Vector2f> path_;
};
