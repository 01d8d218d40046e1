/*
 * Replays a scenario's events on the live graph. Door events remove or add blockers, and queries
 * go to the Finder, with each answer passed to the Observer together with a running query index.
 * open_ records which doors were opened, so that closeDoors blocks exactly those again and the
 * graph ends with every door closed.
 */
#include "ScenarioPlayer.hpp"

#include "game/nav/LevelGraph.hpp"

ScenarioPlayer::ScenarioPlayer(LevelGraph& graph, const Scenario& scenario)
    : graph_(graph), scenario_(scenario), open_(scenario.level->doors.size(), 0)
{
    // One point for each cell, so paths up to that length are built without the vector growing.
    path_.reserve(scenario.level->cellCount());
}

void ScenarioPlayer::play(const Finder& find, const Observer& observe)
{
    std::size_t query = 0;
    for (const ScenarioEvent& event : scenario_.events)
    {
        if (event.kind == ScenarioEvent::CLOSE_DOORS)
        {
            closeDoors();
        }
        else if (event.kind == ScenarioEvent::OPEN_DOOR)
        {
            const Rect& door = scenario_.level->doors[event.door];
            graph_.removeBlocker(door.x, door.y, door.width, door.height);
            open_[event.door] = 1;
        }
        else
        {
            path_.clear();
            float cost = 0.0f;
            const int code = find(event, path_, cost);
            // The index counts only queries, not door events.
            observe(query++, event, code, cost, path_);
        }
    }
    // Closing the doors at the end leaves the graph ready for the next play or searcher.
    closeDoors();
}

void ScenarioPlayer::closeDoors()
{
    for (std::size_t door = 0; door < open_.size(); ++door)
        if (open_[door])
        {
            const Rect& rect = scenario_.level->doors[door];
            graph_.addBlocker(rect.x, rect.y, rect.width, rect.height);
            open_[door] = 0;
        }
}
