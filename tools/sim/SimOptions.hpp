#pragma once

#include "autoplay/BotProfile.hpp"
#include "core/Difficulty.hpp"
#include "game/level/LevelLoader.hpp"

#include <cstdint>
#include <string>
#include <vector>

/// The command line of rotmarch-sim.
struct SimOptions
{
    enum class Source
    {
        BOT,
        SCRIPT,
        REPLAY,
    };

    /// One minute of game time at the fixed step.
    static constexpr std::int64_t DEFAULT_FRAMES = 3600;
    static constexpr std::uint32_t DEFAULT_SEED = 1;

    Source source = Source::BOT;
    std::string inputFile;
    std::string recordFile;
    std::string soundFile;
    std::int64_t frames = DEFAULT_FRAMES;
    bool framesGiven = false;
    std::uint32_t seed = DEFAULT_SEED;
    bool seedGiven = false;
    bool restartOnDeath = false;
    std::int64_t rssEvery = 0;
    /// After the run, the doors, weapons, windows and spawns it never used.
    bool coverage = false;
    /// The level the game scene loads, and loads again on every restart.
    std::string levelFile = LEVEL_FILE;
    /// Normal unless given; a replay plays its recorded difficulty unless this is given.
    Difficulty difficulty = Difficulty::NORMAL;
    bool difficultyGiven = false;
    BotProfile::Kind botProfile = BotProfile::Kind::EXPERT;
    /// Stops the run when this round begins (0: never), so a table of many runs keeps its time bounded.
    std::uint32_t untilRound = 0;
    bool help = false;
    bool version = false;

    /// Throws Exception naming the first argument it cannot use, or a --level file that is not there.
    static SimOptions parse(const std::vector<std::string>& arguments);
    static std::string usage();
    /// "rotmarch-sim <version>" and a line break.
    static std::string versionText();
};
