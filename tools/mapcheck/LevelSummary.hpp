#pragma once

#include <string>
#include <utility>
#include <vector>

class DrawnLevel;
class LevelNavigation;
class LoadedLevel;
class MapReport;
class ObjectPlaces;
class SpawnList;

/// The summary lines of a report: counts by type, the round table, door prices, wall weapons and the
/// zombie spawns' ways to the player.
class LevelSummary
{
public:
    /// Rounds past the last defined one shown in the round table.
    static constexpr int EXTRA_ROUNDS = 3;

    static void write(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                      const LevelNavigation& navigation, MapReport& report);
    /// The nearest zombie spawn's path cost to the player's start, doors closed, on each shipped level
    /// (rounded; a test keeps them current).
    static const std::vector<std::pair<std::string, int>>& shippedNearestCosts();
    /// How a level's nearest path cost compares with the shipped levels': "zombies reach the player about
    /// 40 % sooner than on the shipped levels (...)".
    static std::string compareWithShipped(float nearestCost);

    /// "6 walker + 2 runner (8)".
    static std::string describeRound(const SpawnList& list);
    /// Seconds between two zombies of round r: the director's first interval divided by r.
    static float spawnInterval(int round);
    /// Health and speed factor of round r's zombies when the level defines `defined` rounds.
    static float strengthMultiplier(int round, int defined);

private:
    static void writeCounts(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                            MapReport& report);
    static void writeRounds(const LoadedLevel& level, MapReport& report);
    static void writeDoorsAndWeapons(const LoadedLevel& level, const ObjectPlaces& places, MapReport& report);
    static void writeRoutes(const ObjectPlaces& places, const LevelNavigation& navigation, MapReport& report);
};
