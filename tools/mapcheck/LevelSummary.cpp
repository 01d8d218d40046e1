/*
 * Writes the summary part of a map report from the drawing, the loaded level, the element places
 * and the spawn routes. write calls four writers in a fixed order: counts, then the round table,
 * then doors and wall weapons, then routes. Each writer emits whole lines through report.summary
 * and lines up columns with padded. The public helpers each build one value for those lines and
 * can be called alone. Some sections write no heading when they have nothing to show, such as no
 * defined rounds or no routes.
 */
#include "mapcheck/LevelSummary.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "game/nav/LevelGraph.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "mapcheck/DrawnLevel.hpp"
#include "mapcheck/Format.hpp"
#include "mapcheck/LevelNavigation.hpp"
#include "mapcheck/LoadedLevel.hpp"
#include "mapcheck/MapReport.hpp"
#include "mapcheck/ObjectPlaces.hpp"

#include <cstdio>

namespace
{
// Text already at or past the width gets one trailing space so the next column never touches it:
// padded("round", 7) gives "round  ", and padded("intervals!", 10) gives "intervals! ".
std::string padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

std::string seconds(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f s", value);
    return buffer;
}

std::string factor(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "x%.1f", value);
    return buffer;
}

// The singular is used only for exactly one, so counted(0, "wall", "walls") gives "0 walls".
std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}
} // namespace

void LevelSummary::write(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                         const LevelNavigation& navigation, MapReport& report)
{
    writeCounts(drawn, level, places, report);
    writeRounds(level, report);
    writeDoorsAndWeapons(level, places, report);
    writeRoutes(places, navigation, report);
}

// Joins the entries with " + " in list order and appends their sum in brackets. A count at or
// below zero is still printed but adds nothing to the sum. An empty list gives "no zombies" with
// no sum.
std::string LevelSummary::describeRound(const SpawnList& list)
{
    std::string text;
    long long total = 0;
    for (const SpawnEntry& entry : list.getEntries())
    {
        text += (text.empty() ? "" : " + ") + std::to_string(entry.count) + " " + entry.name;
        total += entry.count > 0 ? entry.count : 0;
    }
    return text.empty() ? "no zombies" : text + " (" + std::to_string(total) + ")";
}

// Round 1 gets the whole first interval and round 4 a quarter of it. round must not be zero;
// writeRounds starts at 1.
float LevelSummary::spawnInterval(int round)
{
    return FIRST_SPAWN_INTERVAL / static_cast<float>(round);
}

// Defined rounds keep full strength, and each round past the last defined one adds 0.1. With 5
// defined rounds, round 7 gives 1 + 0.1 × 2 = 1.2.
float LevelSummary::strengthMultiplier(int round, int defined)
{
    return round <= defined ? 1.0f : 1.0f + 0.1f * static_cast<float>(round - defined);
}

void LevelSummary::writeCounts(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                               MapReport& report)
{
    // The grid size comes from the game's shared graph instance, not from the level passed in, and
    // the instance must be non-null here.
    const LevelGraph* graph = LevelGraph::instance();
    report.summary("level " + formatSize(drawn.getWidth(), drawn.getHeight()) + " px, navigation grid " +
                   formatSize(graph->getColumns(), graph->getRows()) + " cells of " +
                   formatNumber(LevelGraph::CELL_SIZE) + " px");
    // Player spawns and rules elements are counted from the drawing's places, because the loaded
    // level keeps at most one player and lists no rules elements.
    report.summary("objects: " + counted(level.getWalls().size(), "wall", "walls") + ", " +
                   counted(level.getWindows().size(), "window", "windows") + ", " +
                   counted(level.getDoors().size(), "door", "doors") + ", " +
                   counted(level.getFloors().size(), "floor", "floors") + ", " +
                   counted(places.indexesOf(LevelVocabulary::PLAYER_SPAWN).size(), "player spawn", "player spawns") + ", " +
                   counted(level.getSpawnPoints().size(), "zombie spawn", "zombie spawns") + ", " +
                   counted(level.getPickups().size(), "weapon pickup", "weapon pickups") + ", " +
                   counted(places.indexesOf(LevelVocabulary::SPAWN_RULES).size(), "rules element", "rules elements"));
    // The player's position is paired with index 0, the first player_spawn drawn;
    // MapCheck::unusedPlayerSpawns starts after that same index.
    if (const Player* player = level.getPlayer())
    {
        const Place place = places.placeOf(LevelVocabulary::PLAYER_SPAWN, 0);
        report.summary("player start: " + formatPoint(player->getPosition().x, player->getPosition().y) +
                       " from '" + place.id + "' (line " + std::to_string(place.line) + ")");
    }
}

void LevelSummary::writeRounds(const LoadedLevel& level, MapReport& report)
{
    const ZombieSpawnController* controller = level.getController();
    // Without a controller the level counts as defining zero rounds, and the whole table is left
    // out.
    const int defined = controller ? controller->getDefinedRounds() : 0;
    if (defined == 0)
        return;
    report.summary("rounds (zombies come one at a time at random spawns, at most " +
                   std::to_string(MAX_ALIVE_ZOMBIES) + " alive):");
    report.summary("  " + padded("round", 7) + padded("zombies", 44) + padded("interval", 10) + "strength");
    const std::vector<SpawnList>& templates = controller->getRoundTemplates();
    // With 5 defined rounds the table has rows 1 to 8, and rows 6 to 8 read "as round 5".
    for (int round = 1; round <= defined + EXTRA_ROUNDS; ++round)
    {
        const bool repeated = round > defined;
        // Round r reads templates[r - 1], so templates must hold at least defined entries.
        const std::string zombies = repeated ? "as round " + std::to_string(defined)
                                             : describeRound(templates[static_cast<std::size_t>(round) - 1]);
        report.summary("  " + padded(std::to_string(round), 7) + padded(zombies, 44) +
                       padded(seconds(spawnInterval(round)), 10) +
                       factor(strengthMultiplier(round, defined)));
    }
    // This line states the rule for later rounds as fixed text, so it has to agree with what
    // spawnInterval and strengthMultiplier compute.
    report.summary("  and on: round r repeats round " + std::to_string(defined) + " every " +
                   "2/r s with health and speed x(1 + 0.1 (r - " + std::to_string(defined) + "))");
}

void LevelSummary::writeDoorsAndWeapons(const LoadedLevel& level, const ObjectPlaces& places,
                                        MapReport& report)
{
    // Each row pairs the i-th door the loader made with the i-th door place in the drawing; wall
    // weapons below are paired the same way.
    if (!level.getDoors().empty())
        report.summary("doors:");
    for (std::size_t i = 0; i < level.getDoors().size(); ++i)
    {
        const Door* door = level.getDoors()[i];
        report.summary("  " + padded(places.placeOf(LevelVocabulary::DOOR, i).id, 28) +
                       padded(formatPoint(door->getPosition().x, door->getPosition().y), 14) +
                       padded(formatSize(door->getWidth(), door->getHeight()), 12) + "cost " +
                       std::to_string(door->getCost()));
    }
    if (!level.getPickups().empty())
        report.summary("wall weapons:");
    for (std::size_t i = 0; i < level.getPickups().size(); ++i)
    {
        const WeaponInfo& weapon = level.getPickups()[i]->getWeapon();
        report.summary("  " + padded(places.placeOf("weapon_pickup", i).id, 28) + padded(weapon.name, 10) +
                       "cost " + padded(std::to_string(weapon.cost), 7) + "ammunition " +
                       std::to_string(weapon.ammoCost));
    }
}

const std::vector<std::pair<std::string, int>>& LevelSummary::shippedNearestCosts()
{
    static const std::vector<std::pair<std::string, int>> costs = {
        {"farm", 46}, {"test_map", 47}, {"warehouse", 49}};
    return costs;
}

std::string LevelSummary::compareWithShipped(float nearestCost)
{
    // Within this share either way the first zombies come about as soon as on the shipped levels.
    constexpr float ABOUT_THE_SAME = 0.1f;
    // Averages the shipped costs: (46 + 47 + 49) / 3 ≈ 47.3.
    float shipped = 0.0f;
    for (const auto& [name, cost] : shippedNearestCosts())
        shipped += static_cast<float>(cost);
    shipped /= static_cast<float>(shippedNearestCosts().size());
    // A ratio under 0.9 reads as sooner, over 1.1 as later, and anything between as about the
    // same. A nearest cost of 28 gives 28 / 47.3 ≈ 0.59, so the text says "about 41 % sooner".
    const float ratio = nearestCost / shipped;
    const std::string figures =
        " (nearest spawn's path cost " + formatNumber(static_cast<int>(nearestCost + 0.5f)) +
        ", the shipped levels' " + formatNumber(static_cast<int>(shipped + 0.5f)) + ")";
    const auto percent = [](float share) { return std::to_string(static_cast<int>(share * 100.0f + 0.5f)); };
    if (ratio < 1.0f - ABOUT_THE_SAME)
        return "zombies reach the player about " + percent(1.0f - ratio) +
               " % sooner than on the shipped levels" + figures;
    if (ratio > 1.0f + ABOUT_THE_SAME)
        return "zombies reach the player about " + percent(ratio - 1.0f) +
               " % later than on the shipped levels" + figures;
    return "zombies reach the player about as soon as on the shipped levels" + figures;
}

void LevelSummary::writeRoutes(const ObjectPlaces& places, const LevelNavigation& navigation,
                               MapReport& report)
{
    const std::vector<SpawnRoute>& routes = navigation.getRoutes();
    if (routes.empty())
        return;
    report.summary("zombie spawns to the player's start (path cost: 1 a step, 1.41 a diagonal step, 4 more "
                   "into a cell beside a wall or closed door):");
    const auto cost = [](bool reaches, float value)
    { return reaches ? formatNumber(static_cast<int>(value + 0.5f)) : std::string("no path"); };
    // Each row pairs the i-th route with the i-th zombie_spawn place. A cost is rounded to a whole
    // number, or shows "no path" when that route does not reach the player.
    for (std::size_t i = 0; i < routes.size(); ++i)
        report.summary("  " + padded(places.placeOf(LevelVocabulary::ZOMBIE_SPAWN, i).id, 28) +
                       padded(formatPoint(routes[i].from.x, routes[i].from.y), 14) +
                       "doors closed: " + padded(cost(routes[i].reachesClosed, routes[i].closedCost), 9) +
                       "doors bought: " + cost(routes[i].reachesBought, routes[i].boughtCost));
    // -1 means no route that reaches the player with doors closed has been seen yet. The smallest
    // closed-door cost wins, and routes that reach only after doors are bought are ignored, so
    // without any closed-door route no comparison line is written.
    float nearest = -1.0f;
    for (const SpawnRoute& route : routes)
        if (route.reachesClosed && (nearest < 0.0f || route.closedCost < nearest))
            nearest = route.closedCost;
    if (nearest >= 0.0f)
        report.summary("  " + compareWithShipped(nearest));
}
