#pragma once

#include "autoplay/LevelUse.hpp"
#include "autoplay/StallMeter.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class Scene;

/// What a run achieved, for the summary line.
struct RunTotals
{
    std::int64_t frames = 0;
    std::uint32_t highestRound = 0;
    std::int64_t kills = 0;
    std::int64_t deaths = 0;
    std::int64_t restarts = 0;
    /// Rounds that stalled.
    std::int64_t stalls = 0;
    /// Zombies that stalled.
    std::int64_t stuck = 0;
    /// Frames of the longest stretch without progress while zombies were alive (a stall is 3600).
    std::int64_t longestQuiet = 0;
    /// Frames of the longest stretch one zombie went without progress of its own.
    std::int64_t longestStuck = 0;
    std::int64_t points = 0;
};

/// Watches the game after every frame and writes the run's log: a line when a round starts, when the
/// player is first hurt in a game, when the player dies, when a round stalls and when a zombie does; what the
/// player bought, opened and mended and what zombies broke, by the level's ids, with a tally per game. The
/// lines depend on the game alone, so equal runs log equally.
class RunLog
{
public:
    explicit RunLog(std::ostream& out);

    void afterFrame(std::int64_t frame);
    /// True after the frame in which the player died, until the next game starts.
    bool isPlayerDead() const { return playerDead_; }

    /// Once the run ends: writes the last game's tally of what it used (not kept in getLines()).
    void finish();
    const LevelUse& getLevelUse() const { return use_; }

    const std::vector<std::string>& getLines() const { return lines_; }
    const RunTotals& getTotals() const { return totals_; }

    /// The closing line: "summary frames F rounds R kills K ... points P seconds S fps N".
    static std::string summary(const RunTotals& totals, double seconds);

private:
    void write(const std::string& line);

    std::ostream& out_;
    std::vector<std::string> lines_;
    RunTotals totals_;
    StallMeter stalls_;
    LevelUse use_;
    const Scene* scene_ = nullptr;
    std::uint32_t round_ = 0;
    bool playerDead_ = false;
    /// The player's health after the last frame, and whether this game's first blow has been logged.
    float lastHealth_ = 0.0f;
    bool struck_ = false;
};
