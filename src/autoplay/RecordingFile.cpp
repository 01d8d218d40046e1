/*
 * Keeps a recording's whole text in memory and rewrites the file from it each time. The
 * constructor builds the header and writes it at once with zero frames, and record appends one
 * line per event. write saves the text plus a closing frames line that is never stored in the
 * text, so each saved file ends with a single count.
 */
#include "autoplay/RecordingFile.hpp"

#include "RotmarchVersion.hpp"
#include "autoplay/InputScript.hpp"
#include "autoplay/RecordingHeader.hpp"
#include "core/Exception.hpp"
#include "prefs/AtomicFileWriter.hpp"

#include <filesystem>
#include <utility>

RecordingFile::RecordingFile(std::string file, std::uint32_t seed, const LevelStamp& level, Difficulty difficulty)
    : path_(std::move(file))
{
    // The error_code form does not throw; a missing file reports as not existing and is then
    // created.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path_, error);
    // Replacing by a rename would put a file where a device or a folder was.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw Exception("Could not write recording: " + path_ + " (not a regular file)");
    text_ = "# rotmarch recording: watch it with rotmarch --replay " + path_ + "\n" +
            RecordingHeader::lines(level, ROTMARCH_VERSION, difficulty) + InputScript::formatSeed(seed) + "\n";
    const std::string problem = write(0);
    if (!problem.empty())
        throw Exception("Could not write recording: " + path_ + " (" + problem + ")");
}

void RecordingFile::record(std::int64_t frame, const std::vector<sf::Event>& events)
{
    for (const sf::Event& event : events)
    {
        const std::string line = InputScript::formatEvent({frame, event});
        // Lines for earlier events of the same call stay in the text when this throws.
        if (line.empty())
            throw Exception("Could not record an event of type " + std::to_string(event.type) + " in " +
                            path_);
        text_ += line;
        text_ += '\n';
    }
}

std::string RecordingFile::write(std::int64_t framesRun) const
{
    return AtomicFileWriter::write(path_, text_ + InputScript::formatFrames(framesRun) + "\n");
}
