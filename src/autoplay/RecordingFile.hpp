#pragma once

#include "core/Difficulty.hpp"

#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct LevelStamp;

/// A game's recording in the format of ReplayWriter, kept in memory and written whole each time, so that the
/// file on disk is always a complete recording (AtomicFileWriter): at the start (version, level and seed,
/// which also shows the place can be written), whenever the game asks (a restart) and at the end, each time
/// with the frames run so far as its last line.
class RecordingFile
{
public:
    /// Writes the header; throws Exception ("Could not write recording: PATH (why)") when it cannot.
    RecordingFile(std::string path, std::uint32_t seed, const LevelStamp& level, Difficulty difficulty);

    /// Only events the format has words for; throws Exception for any other.
    void record(std::int64_t frame, const std::vector<sf::Event>& events);
    /// Empty when written, else why not (the file keeps what was written last).
    std::string write(std::int64_t framesRun) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string text_;
};
