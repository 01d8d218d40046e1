/*
 * Installs a level file in the player's maps folder. It refuses the file when there is no maps
 * folder or the name does not end in .svg, then runs the external checker and turns its exit
 * status into a message. Only a playable level is read and written under the maps folder with its
 * own file name. Every refusal throws Exception, and success returns the line to print.
 */
#include "app/LevelInstaller.hpp"

#include "app/CheckerProgram.hpp"
#include "core/Exception.hpp"
#include "prefs/AtomicFileWriter.hpp"
#include "prefs/TextFileReader.hpp"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
/// Far above any level drawn by hand; the checker has read it whole already.
constexpr std::size_t MAX_LEVEL_BYTES = std::size_t{64} << 20;

/// The checker's error lines, as it prints them.
std::string errorLines(const std::string& report)
{
    // Keeps only the lines that hold ": error: ", each put on a new indented line so that they
    // follow the message's first line; empty when there are none.
    std::istringstream lines(report);
    std::string found;
    for (std::string line; std::getline(lines, line);)
        if (line.find(": error: ") != std::string::npos)
            found += "\n  " + line;
    return found;
}
} // namespace

std::string LevelInstaller::install(const std::string& levelFile, const std::string& mapsFolder)
{
    if (mapsFolder.empty())
        throw Exception("Could not install level " + levelFile + ": no home folder to keep it in");
    if (fs::path(levelFile).extension() != ".svg")
        throw Exception("Could not install level " + levelFile + ": a level is an .svg file");
    std::string report;
    // The checker reads the file before the copy does; only PLAYABLE goes on.
    const int status = CheckerProgram::run({levelFile}, report);
    switch (status)
    {
    case CheckerProgram::PLAYABLE:
        break;
    case CheckerProgram::HAS_ERRORS:
        throw Exception("Level " + levelFile + " has errors, so it was not installed (rotmarch-mapcheck " +
                        levelFile + " tells all):" + errorLines(report));
    case CheckerProgram::UNREADABLE:
        throw Exception("Could not install level " + levelFile + ": the file cannot be read");
    default:
        throw Exception("Could not install level " + levelFile + ": the checker " + CheckerProgram::path() +
                        " did not run");
    }
    const TextFileReader::Result read = TextFileReader::read(levelFile, MAX_LEVEL_BYTES);
    if (read.status != TextFileReader::Status::READ)
        throw Exception("Could not install level " + levelFile + ": " +
                        (read.problem.empty() ? std::string("the file cannot be read") : read.problem));
    const std::string& content = read.text;
    // Only the file name is kept, not its folders: for example, /tmp/a/fort.svg is written as
    // <mapsFolder>/fort.svg.
    const std::string target = (fs::path(mapsFolder) / fs::path(levelFile).filename()).string();
    const std::string failed = AtomicFileWriter::write(target, content);
    if (!failed.empty())
        throw Exception("Could not install level " + levelFile + " as " + target + ": " + failed);
    return "Installed " + levelFile + " as " + target + "; the Level page lists it\n";
}
