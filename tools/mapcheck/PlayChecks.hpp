#pragma once

class DrawnLevel;
class LevelNavigation;
class LoadedLevel;
class MapReport;
class ObjectPlaces;

/// Errors that break play in a level the game loads, read from the objects the game created: players,
/// spawns, rounds and zombie kinds, and the navigation grid's paths, windows and doors.
class PlayChecks
{
public:
    static void run(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                    const LevelNavigation& navigation, MapReport& report);

private:
    static void checkPlayers(const DrawnLevel& drawn, const LoadedLevel& level, const ObjectPlaces& places,
                             MapReport& report);
    static void checkRounds(const DrawnLevel& drawn, const LoadedLevel& level, MapReport& report);
    static void checkNavigation(const LoadedLevel& level, const ObjectPlaces& places,
                                const LevelNavigation& navigation, MapReport& report);
    static void checkWindows(const LoadedLevel& level, const ObjectPlaces& places,
                             const LevelNavigation& navigation, MapReport& report);
    static void checkReach(const LoadedLevel& level, const ObjectPlaces& places,
                           const LevelNavigation& navigation, MapReport& report);
    static void checkExit(const LoadedLevel& level, const ObjectPlaces& places,
                          const LevelNavigation& navigation, MapReport& report);
};
