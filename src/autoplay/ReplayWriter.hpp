#pragma once

#include "core/Difficulty.hpp"

#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct LevelStamp;

/// Records a run as an input script, written as it goes: the game's version, the level and the seed
/// first, every injected event with its frame, and the number of frames run last, so that playing the
/// file back repeats the run.
class ReplayWriter
{
public:
    /// Throws Exception when the file cannot be created.
    ReplayWriter(const std::string& path, std::uint32_t seed, const LevelStamp& level, Difficulty difficulty);

    void record(std::int64_t frame, const std::vector<sf::Event>& events);
    /// Writes the frame count; throws Exception when anything could not be written.
    void finish(std::int64_t framesRun);

private:
    std::string path_;
    std::ofstream out_;
};
