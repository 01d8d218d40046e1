#pragma once

#include "game/level/LevelLoader.hpp"
#include "mapcheck/MapReport.hpp"

#include <map>
#include <vector>

class DrawnLevel;

/// One "round N = ..." rule as the game reads it, and where it is written.
struct RoundDefinition
{
    Place place;
    std::string key;
    std::string value;
    RoundRule rule;
};

/// The rules of every zombie_spawn_rules element read in the game's order, so that for each round the last
/// definition is the one the game keeps; and warnings about rules the game reads differently or not at all.
class RuleChecks
{
public:
    /// Every accepted definition per round, in the game's order.
    static std::map<int, std::vector<RoundDefinition>> definitions(const DrawnLevel& drawn);
    static void run(const DrawnLevel& drawn, MapReport& report);

private:
    static void checkPieces(const Place& place, const RoundRule& rule, const std::string& value,
                            MapReport& report);
};
