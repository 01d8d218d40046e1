#pragma once

#include "prefs/LevelRecord.hpp"

#include <cstdint>
#include <string>

class Player;
class RoundCounter;

/// Follows one game on a level (round, kills, points earned, time played while the player lives) and adds
/// it to the records once, when it ends: at the player's death, or when the game is left by a restart or a
/// quit. A game in which no player ever appeared is not counted.
class GameRecorder
{
public:
    explicit GameRecorder(std::string levelKey);

    /// After each step of the world: takes the game's figures while the player is in the scene, and adds
    /// the game when the player has died (marked dead, or gone from the scene after it was seen).
    void afterStep(const Player* player, const RoundCounter* counter);
    /// Adds the game unless it was added already.
    void finish();

    bool isFinished() const { return finished_; }
    const GameResult& getResult() const { return result_; }
    /// The level's best round before this game, and whether this game beat it; known once finished.
    int getBestRoundBefore() const { return bestRoundBefore_; }
    bool isNewBest() const { return newBest_; }

private:
    std::string levelKey_;
    GameResult result_;
    std::int64_t framesPlayed_ = 0;
    int bestRoundBefore_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool newBest_ = false;
};
