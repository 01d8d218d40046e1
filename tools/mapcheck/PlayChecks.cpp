#include "mapcheck/PlayChecks.hpp"

#include "actors/Player.hpp"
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
} // namespace

void PlayChecks::run(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                     const LevelNavigation& navigation, MapReport& report)
{
    checkPlayers(drawn, level, places, report);
    if (level.getSpawnPoints().empty())
        report.add(Check::NO_ZOMBIE_SPAWN, drawn.getRootPlace(),
                   "no zombie_spawn marker: no zombie ever comes");
    checkRounds(drawn, level, report);
    checkNavigation(level, places, navigation, report);
}

void PlayChecks::checkPlayers(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                              MapReport& report)
{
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
    report.add(Check::SEVERAL_PLAYERS, places.placeOf(LevelVocabulary::PLAYER_SPAWN, 1),
               std::to_string(players) + " player_spawn markers (" + all +
                   "): the game starts the player at the first, " +
                   placeText(places.placeOf(LevelVocabulary::PLAYER_SPAWN, 0)) + ", and ignores the others");
}

void PlayChecks::checkRounds(const DrawnLevel& drawn, const LoadedLevel& level, MapReport& report)
{
    const ZombieSpawnController* controller = level.getController();
    const int defined = controller ? controller->getDefinedRounds() : 0;
    if (defined == 0)
    {
        report.add(Check::NO_ROUND_RULES, drawn.getRootPlace(),
                   "no round rules (a Control text described 'zombie_spawn_rules: round 1 = "
                   "6 walker, ...'): no round ever starts and no zombie comes");
        return;
    }
    const std::map<int, std::vector<RoundDefinition>> definitions = RuleChecks::definitions(drawn);
    const auto placeOfRound = [&](int round)
    {
        const auto found = definitions.find(round);
        return found == definitions.end() ? drawn.getRootPlace() : found->second.back().place;
    };
    std::vector<std::string> kinds;
    for (const auto& [name, info] : ZombieRegistry::instance()->getZombies())
        kinds.push_back(name);

    const std::vector<SpawnList>& templates = controller->getRoundTemplates();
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
    const std::string noGrid =
        navigation.hasGrid() ? "" : " (the level has no navigation grid: its root needs a width and height)";
    if (player)
    {
        const sf::Vector2f start = player->getPosition();
        const std::vector<SpawnRoute>& routes = navigation.getRoutes();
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
        if (navigation.isInsideBlocked(start))
            report.add(Check::INSIDE_BLOCKED, places.placeOf(LevelVocabulary::PLAYER_SPAWN, 0),
                       "the player starts inside a wall or closed door");
    }
    for (std::size_t i = 0; i < level.getSpawnPoints().size(); ++i)
        if (navigation.isInsideBlocked(level.getSpawnPoints()[i]->getPosition()))
            report.add(Check::INSIDE_BLOCKED, places.placeOf(LevelVocabulary::ZOMBIE_SPAWN, i),
                       "this zombie spawn lies inside a wall or closed door");

    for (std::size_t i = 0; i < navigation.getWindowsReached().size() && !level.getSpawnPoints().empty(); ++i)
    {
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
    checkExit(level, places, navigation, report);
    for (std::size_t i = 0; i < navigation.getDoorsSeparating().size(); ++i)
        if (!navigation.getDoorsSeparating()[i])
            report.add(
                Check::DOOR_SEPARATES_NOTHING, places.placeOf(LevelVocabulary::DOOR, i),
                "this door separates nothing: opening it joins no two areas that were apart with every "
                "door closed and every window boarded, so there is nothing to buy");
}

void PlayChecks::checkExit(const LoadedLevel& level, const ObjectPlaces& places,
                           const LevelNavigation& navigation, MapReport& report)
{
    sf::Vector2f exit;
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
