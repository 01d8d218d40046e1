/*
 * Reports the problems that break play in a loaded level, each tied to the drawn element it came
 * from. run checks the player markers, zombie spawns and round rules, then the navigation results.
 * Those cover spawn paths, spawns or players inside blocked cells, window and door reach, windows
 * in walls or on the edge, the player leaving the grid, and reachable pickups and doors. Created
 * objects are matched to places by kind and index, so the i-th spawn, window, door or pickup is
 * placed at the i-th drawn element of that type. The navigation result vectors are read by the
 * same index as the level's object lists.
 */
#include "mapcheck/PlayChecks.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "game/nav/LevelGraph.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "mapcheck/DrawnLevel.hpp"
#include "mapcheck/Format.hpp"
#include "mapcheck/LevelNavigation.hpp"
#include "mapcheck/LoadedLevel.hpp"
#include "mapcheck/MapReport.hpp"
#include "mapcheck/NearMiss.hpp"
#include "mapcheck/ObjectPlaces.hpp"
#include "mapcheck/RuleChecks.hpp"

namespace
{
std::string placeText(const Place& place)
{
    return "'" + place.id + "' (line " + std::to_string(place.line) + ")";
}

struct Box
{
    // Level coordinates: right and bottom are the position plus the width and height.
    float left, top, right, bottom;
};

template <class Piece> Box boxOf(const Piece* piece)
{
    const sf::Vector2f at = piece->getPosition();
    return {at.x, at.y, at.x + piece->getWidth(), at.y + piece->getHeight()};
}

/// Whether some solid piece meets the window's near or far end, reaching beyond it, along the window's run.
bool endClosed(const Box& window, const std::vector<Box>& solids, bool horizontal, bool far)
{
    for (const Box& solid : solids)
    {
        const float edge =
            horizontal ? (far ? window.right : window.left) : (far ? window.bottom : window.top);
        const float from = horizontal ? solid.left : solid.top;
        const float to = horizontal ? solid.right : solid.bottom;
        // For the far end the solid must start at or before the edge and reach past it. For the
        // near end it must start before the edge and reach at least to it. E.g. a horizontal
        // window spanning x=100..140 is closed at its far end by a wall spanning 140..200 and at
        // its near end by one spanning 60..100.
        const bool meets = far ? (from <= edge && to > edge) : (from < edge && to >= edge);
        // The overlap across the run must be positive, so a solid that only shares a corner, or
        // runs parallel apart from the window, does not close the end.
        const float beside = horizontal
                                 ? std::min(solid.bottom, window.bottom) - std::max(solid.top, window.top)
                                 : std::min(solid.right, window.right) - std::max(solid.left, window.left);
        if (meets && beside > 0.0f)
            return true;
    }
    return false;
}

bool onLevelEdge(const Box& window)
{
    // The level's extent is the grid's columns and rows times the cell size. With zero width no
    // window counts as on the edge; otherwise a window touching or crossing any side does.
    const LevelGraph* graph = LevelGraph::instance();
    const float width = static_cast<float>(graph->getColumns() * graph->getCellWidth());
    const float height = static_cast<float>(graph->getRows() * graph->getCellHeight());
    return width > 0.0f &&
           (window.left <= 0.0f || window.top <= 0.0f || window.right >= width || window.bottom >= height);
}
} // namespace

void PlayChecks::run(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                     const LevelNavigation& navigation, MapReport& report)
{
    checkPlayers(drawn, level, places, report);
    // Window reach checks below are skipped entirely when there are no spawns, so this is the one
    // finding for that case.
    if (level.getSpawnPoints().empty())
        report.add(Check::NO_ZOMBIE_SPAWN, drawn.getRootPlace(),
                   "no zombie_spawn marker: no zombie ever comes");
    checkRounds(drawn, level, report);
    checkNavigation(level, places, navigation, report);
}

void PlayChecks::checkPlayers(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                              MapReport& report)
{
    // Counted from the drawn markers, because the level holds at most one player object to compare
    // with.
    const std::size_t players = places.indexesOf(LevelVocabulary::PLAYER_SPAWN).size();
    if (!level.getPlayer())
    {
        report.add(Check::NO_PLAYER, drawn.getRootPlace(),
                   "no player_spawn marker: the game creates no player to play");
        return;
    }
    if (players == 1)
        return;
    std::string all;
    for (std::size_t i = 0; i < players; ++i)
        all += (i ? ", " : "") + placeText(places.placeOf(LevelVocabulary::PLAYER_SPAWN, i));
    // Placed at the second marker, the first one the game ignores.
    report.add(Check::SEVERAL_PLAYERS, places.placeOf(LevelVocabulary::PLAYER_SPAWN, 1),
               std::to_string(players) + " player_spawn markers (" + all +
                   "): the game starts the player at the first, " +
                   placeText(places.placeOf(LevelVocabulary::PLAYER_SPAWN, 0)) + ", and ignores the others");
}

void PlayChecks::checkRounds(const DrawnLevel& drawn, const LoadedLevel& level, MapReport& report)
{
    const ZombieSpawnController* controller = level.getController();
    const int defined = controller ? controller->getDefinedRounds() : 0;
    // A missing controller also gives 0 here, which keeps the code below from reading through a
    // null controller.
    if (defined == 0)
    {
        report.add(Check::NO_ROUND_RULES, drawn.getRootPlace(),
                   "no round rules (a Control text described 'zombie_spawn_rules: round 1 = "
                   "6 walker, ...'): no round ever starts and no zombie comes");
        return;
    }
    const std::map<int, std::vector<RoundDefinition>> definitions = RuleChecks::definitions(drawn);
    // A round defined more than once is placed at its last definition; a round with no drawn
    // definition falls back to the root.
    const auto placeOfRound = [&](int round)
    {
        const auto found = definitions.find(round);
        return found == definitions.end() ? drawn.getRootPlace() : found->second.back().place;
    };
    // The registered kind names feed the near-miss hint.
    std::vector<std::string> kinds;
    for (const auto& [name, info] : ZombieRegistry::instance()->getZombies())
        kinds.push_back(name);

    const std::vector<SpawnList>& templates = controller->getRoundTemplates();
    // Relies on the controller holding a template for every defined round, indexed from 0. A kind
    // listed with count 0 is not reported.
    for (int round = 1; round <= defined; ++round)
        for (const SpawnEntry& entry : templates[round - 1].getEntries())
            if (entry.count > 0 && !ZombieRegistry::instance()->hasZombie(entry.name))
                report.add(Check::UNDEFINED_KIND, placeOfRound(round),
                           "round " + std::to_string(round) + " names zombie kind '" + entry.name +
                               "', which " + ZOMBIES_FILE + " does not define" +
                               NearMiss::hint(entry.name, kinds) +
                               ": the game stops with \"Could not load zombie: " + entry.name +
                               "\" when the round lets one in" +
                               (round == defined ? " (and every later round)" : ""));

    // The last held template stands for every round past the defined ones, so an exhausted one
    // means no zombies from then on.
    if (templates.back().isExhausted())
        report.add(
            Check::LAST_ROUND_EMPTY, placeOfRound(defined),
            "the last round with rules, " + std::to_string(defined) +
                ", spawns no zombies: every round after it repeats it, so from then on rounds pass at once "
                "and no zombie ever comes again");
}

void PlayChecks::checkNavigation(const LoadedLevel& level, const ObjectPlaces& places,
                                 const LevelNavigation& navigation, MapReport& report)
{
    const Player* player = level.getPlayer();
    // Appended to messages whose cause may be the missing grid rather than the drawing.
    const std::string noGrid =
        navigation.hasGrid() ? "" : " (the level has no navigation grid: its root needs a width and height)";
    if (player)
    {
        const sf::Vector2f start = player->getPosition();
        const std::vector<SpawnRoute>& routes = navigation.getRoutes();
        // routes[i] pairs with the i-th drawn zombie_spawn. Testing the bought route first means
        // an unreachable spawn gets one finding, not both.
        for (std::size_t i = 0; i < routes.size(); ++i)
        {
            if (!routes[i].reachesBought)
                report.add(Check::SPAWN_UNREACHABLE, places.placeOf(LevelVocabulary::ZOMBIE_SPAWN, i),
                           "no path leads from this zombie spawn " +
                               formatPoint(routes[i].from.x, routes[i].from.y) + " to the player's start " +
                               formatPoint(start.x, start.y) +
                               ", even with every door bought: its zombies never arrive" + noGrid);
            else if (!routes[i].reachesClosed)
                report.add(Check::SPAWN_BEHIND_DOOR, places.placeOf(LevelVocabulary::ZOMBIE_SPAWN, i),
                           "zombies from this spawn reach the player's start only through a door: until it "
                           "is bought they wait where they are, and a round does not end while they live");
        }
        // This is reported in addition to any path findings above.
        if (navigation.isInsideBlocked(start))
            report.add(Check::INSIDE_BLOCKED, places.placeOf(LevelVocabulary::PLAYER_SPAWN, 0),
                       "the player starts inside a wall or closed door");
    }
    for (std::size_t i = 0; i < level.getSpawnPoints().size(); ++i)
        if (navigation.isInsideBlocked(level.getSpawnPoints()[i]->getPosition()))
            report.add(Check::INSIDE_BLOCKED, places.placeOf(LevelVocabulary::ZOMBIE_SPAWN, i),
                       "this zombie spawn lies inside a wall or closed door");

    // Window reach is judged from the spawns, so nothing is checked without one. Windows on the
    // level edge are skipped here because checkWindows reports them. level.getWindows() must be at
    // least as long as the reach list.
    for (std::size_t i = 0; i < navigation.getWindowsReached().size() && !level.getSpawnPoints().empty(); ++i)
    {
        if (onLevelEdge(boxOf(level.getWindows()[i])))
            continue;
        if (!navigation.getWindowsReached()[i])
            report.add(
                Check::WINDOW_UNREACHED, places.placeOf(LevelVocabulary::WINDOW, i),
                "no zombie spawn has a path to this window, even with every door bought: no zombie ever "
                "breaks its boards" +
                    noGrid);
        else if (!navigation.getWindowsReachedClosed()[i])
            report.add(Check::WINDOW_BEHIND_DOOR, places.placeOf(LevelVocabulary::WINDOW, i),
                       "zombies reach this window only through a door: no zombie comes to it before "
                       "that door is bought");
    }
    // These add their findings after the window reach ones, and print keeps that order within each
    // severity.
    checkWindows(level, places, navigation, report);
    checkExit(level, places, navigation, report);
    checkReach(level, places, navigation, report);
    for (std::size_t i = 0; i < navigation.getDoorsSeparating().size(); ++i)
        if (!navigation.getDoorsSeparating()[i] && navigation.getDoorsReachable()[i])
            report.add(
                Check::DOOR_SEPARATES_NOTHING, places.placeOf(LevelVocabulary::DOOR, i),
                "this door separates nothing: opening it joins no two areas that were apart with every "
                "door closed and every window boarded, so there is nothing to buy");
}

void PlayChecks::checkExit(const LoadedLevel& level, const ObjectPlaces& places,
                           const LevelNavigation& navigation, MapReport& report)
{
    sf::Vector2f exit;
    // findPlayerExit fills exit only when it returns true; without a player nothing is checked.
    if (!level.getPlayer() || !navigation.findPlayerExit(exit))
        return;
    const LevelGraph* graph = LevelGraph::instance();
    report.add(
        Check::PLAYER_LEAVES_GRID, places.placeOf(LevelVocabulary::PLAYER_SPAWN, 0),
        "the player can walk out of the level's " +
            formatSize(graph->getColumns() * graph->getCellWidth(),
                       graph->getRows() * graph->getCellHeight()) +
            " rectangle (past " + formatPoint(exit.x, exit.y) +
            ", with every door bought): the zombies' navigation ends at its edge, where zombies chasing "
            "the player outside would wait; close the player's area with walls, doors and windows");
}

void PlayChecks::checkWindows(const LoadedLevel& level, const ObjectPlaces& places,
                              const LevelNavigation& navigation, MapReport& report)
{
    // Walls and doors can close a window's ends. The other windows are added per window below, so
    // windows in a row close each other.
    std::vector<Box> solids;
    for (const Wall* wall : level.getWalls())
        solids.push_back(boxOf(wall));
    for (const Door* door : level.getDoors())
        solids.push_back(boxOf(door));
    const std::vector<Window*>& windows = level.getWindows();
    for (std::size_t i = 0; i < windows.size(); ++i)
    {
        const Box window = boxOf(windows[i]);
        const Place& place = places.placeOf(LevelVocabulary::WINDOW, i);
        // An edge window gets only this warning; continue skips the in-wall test for it.
        if (navigation.hasGrid() && onLevelEdge(window))
        {
            report.add(Check::WINDOW_ON_EDGE, place,
                       "this window lies on the level's edge: its outer side is off the zombies' navigation "
                       "grid, so no zombie ever comes to it from outside and it is never a way in; move the "
                       "wall inwards so that ground lies beyond the window, or make it a wall");
            continue;
        }
        std::vector<Box> others = solids;
        for (std::size_t j = 0; j < windows.size(); ++j)
            if (j != i)
                others.push_back(boxOf(windows[j]));
        // A window runs along its longer side; a square one may run either way.
        const float width = window.right - window.left;
        const float height = window.bottom - window.top;
        const auto closedAlong = [&](bool horizontal) {
            return endClosed(window, others, horizontal, false) &&
                   endClosed(window, others, horizontal, true);
        };
        // A wide window tests its horizontal run, a tall one its vertical run, and a square one
        // both, passing if either run has both ends closed. E.g. a 40 by 8 window tests only along
        // x.
        const bool inWall = (width >= height && closedAlong(true)) || (height >= width && closedAlong(false));
        if (!inWall)
            report.add(Check::WINDOW_NOT_IN_WALL, place,
                       "this window is not in a wall: no wall, door or window meets both of its ends, so "
                       "zombies walk around it and the player mends boards that guard nothing; draw it as a "
                       "gap in a wall, with wall pieces touching both ends");
    }
}

void PlayChecks::checkReach(const LoadedLevel& level, const ObjectPlaces& places,
                            const LevelNavigation& navigation, MapReport& report)
{
    // A negative index means no spawn shares the player's ground; otherwise it selects the spawn
    // named in the message.
    const int beside = navigation.getSpawnBesidePlayer();
    if (beside >= 0)
        report.add(
            Check::PLAYER_OUTSIDE, places.placeOf(LevelVocabulary::PLAYER_SPAWN, 0),
            "the player starts outside the building: zombie spawn " +
                placeText(places.placeOf(LevelVocabulary::ZOMBIE_SPAWN, static_cast<std::size_t>(beside))) +
                " is on the same ground with every door closed and every window boarded, so zombies "
                "walk straight at the player, the windows and doors never hold them, and the player who "
                "walks round the building leads them along its walls; move the player_spawn marker "
                "inside the building's walls");
    const std::vector<WeaponPickup*>& pickups = level.getPickups();
    // Bounded by both lists, so a navigation list shorter than the level's pickups leaves the
    // extra pickups unchecked.
    for (std::size_t i = 0; i < pickups.size() && i < navigation.getPickupsReachable().size(); ++i)
        if (!navigation.getPickupsReachable()[i])
            report.add(Check::WEAPON_UNREACHABLE, places.placeOf(LevelVocabulary::WEAPON_PICKUP, i),
                       "the player can never reach this wall weapon (" + pickups[i]->getWeapon().name +
                           "), even with every door bought: nothing leads from the player's start to it; put "
                           "a door in the wall between them, or move the weapon into the player's area");
    const std::vector<Door*>& doors = level.getDoors();
    // Same double bound as for pickups: only doors with a reach entry are tested.
    for (std::size_t i = 0; i < doors.size() && i < navigation.getDoorsReachable().size(); ++i)
        if (!navigation.getDoorsReachable()[i])
            report.add(
                Check::DOOR_UNREACHABLE, places.placeOf(LevelVocabulary::DOOR, i),
                "the player can never reach this door, even with every other door bought: it stands "
                "where no way from the player's start leads, so it can never be bought; move it into a "
                "wall of the player's area, between it and the room it opens");
}
