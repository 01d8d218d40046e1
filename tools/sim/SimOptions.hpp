#pragma once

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
    std::string levelFile = LEVEL_FILE;
    std::int64_t frames = DEFAULT_FRAMES;
    bool framesGiven = false;
    std::uint32_t seed = DEFAULT_SEED;
    bool seedGiven = false;
    bool restartOnDeath = false;
    std::int64_t rssEvery = 0;
    bool help = false;

    /// Throws Exception naming the first argument it cannot use.
    static SimOptions parse(const std::vector<std::string>& arguments);
    static std::string usage();
};
