#pragma once

#include "BenchLevel.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

/// One step of a scenario: a path query, or a change of the level's doors between queries.
struct ScenarioEvent
{
    enum Kind
    {
        QUERY,
        OPEN_DOOR,
        CLOSE_DOORS
    } kind;
    float fromX, fromY, toX, toY;
    int door;
};

/// The queries of one bench case on one level, as a zombie population would ask them.
struct Scenario
{
    enum Pattern
    {
        /// Random start and goal joined by some path; every door open.
        PAIRS,
        /// Zombies chasing one player: 100 starts wandering, each asking in turn for a path to the player,
        /// who steps to a neighbouring cell every 25 queries; all of them in the player's reach.
        SWARM,
        /// Start and goal in parts of the level no path joins; doors, if any, stay closed.
        UNREACHABLE,
        /// Random pairs while doors open one by one every 50 queries, closing all once all are open.
        PAIRS_DOORS,
        /// The swarm while a door opens every 100 queries.
        SWARM_DOORS
    };

    std::string name;
    const BenchLevel* level = nullptr;
    Pattern pattern = PAIRS;
    std::vector<ScenarioEvent> events;

    /// The pattern's events on the level, from the seed; empty when the level cannot hold the pattern.
    static Scenario make(const BenchLevel& level, Pattern pattern, int queries, std::uint32_t seed);
    static const char* patternName(Pattern pattern);
    /// Doors the pattern keeps open throughout.
    static bool opensEveryDoor(Pattern pattern) { return pattern == PAIRS || pattern == SWARM; }

    std::size_t queryCount() const;
};
