#pragma once

#include <tuple>

/// The best a player did on one level, over every game played on it.
struct LevelRecord
{
    int bestRound = 0;
    int mostKills = 0;
    int mostPoints = 0;
    int gamesPlayed = 0;
    double playSeconds = 0.0;

    bool operator==(const LevelRecord& other) const
    {
        return std::tie(bestRound, mostKills, mostPoints, gamesPlayed, playSeconds) ==
               std::tie(other.bestRound, other.mostKills, other.mostPoints, other.gamesPlayed, other.playSeconds);
    }
    bool operator!=(const LevelRecord& other) const { return !(*this == other); }
};

/// How one game on a level ended.
struct GameResult
{
    int round = 0;
    int kills = 0;
    int points = 0;
    double seconds = 0.0;
};
