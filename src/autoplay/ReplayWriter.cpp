/*
 * Streams a run's recording straight to disk. The constructor truncates the file and writes the
 * header and seed, record adds a line per event, and finish adds the frame count. A run that stops
 * before finish leaves a file without that count.
 */
#include "autoplay/ReplayWriter.hpp"

#include "RotmarchVersion.hpp"
#include "autoplay/InputScript.hpp"
#include "autoplay/RecordingHeader.hpp"
#include "core/Exception.hpp"

ReplayWriter::ReplayWriter(const std::string& file, std::uint32_t seed, const LevelStamp& level, Difficulty difficulty)
    : path_(file), out_(file, std::ios::trunc)
{
    if (!out_)
        throw Exception("Could not write replay: " + path_);
    out_ << "# rotmarch-sim recording: replay with --replay " << path_ << "\n"
         << RecordingHeader::lines(level, ROTMARCH_VERSION, difficulty) << InputScript::formatSeed(seed) << "\n";
}

void ReplayWriter::record(std::int64_t frame, const std::vector<sf::Event>& events)
{
    for (const sf::Event& event : events)
    {
        const std::string line = InputScript::formatEvent({frame, event});
        // A run whose events cannot all be written could never be repeated from the file.
        if (line.empty())
            throw Exception("Could not record an event of type " + std::to_string(event.type) + " in " +
                            path_);
        out_ << line << "\n";
    }
}

void ReplayWriter::finish(std::int64_t framesRun)
{
    out_ << InputScript::formatFrames(framesRun) << "\n";
    out_.flush();
    // The stream's fail state is sticky, so this check also catches a write that failed during
    // record.
    if (!out_)
        throw Exception("Could not write replay: " + path_);
}
