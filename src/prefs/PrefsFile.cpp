/*
 * Reads and saves one preferences text file and reports its problems as log warnings. An
 * unreadable file is renamed aside. A file with bad values gets a copy kept next to it. Saving
 * goes through AtomicFileWriter. The failing_ flag limits repeated failures to one warning until
 * the next successful save.
 */
#include "prefs/PrefsFile.hpp"

#include "core/Log.hpp"
#include "prefs/AtomicFileWriter.hpp"
#include "prefs/TextFileReader.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
std::string joined(const std::vector<std::string>& keys)
{
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ", ") + key;
    return list;
}
} // namespace

PrefsFile::PrefsFile(std::string path, std::string what) : path_(std::move(path)), what_(std::move(what)) {}

void PrefsFile::warn(const std::string& message)
{
    std::string line = message;
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    logLine("Warning: %s", line.c_str());
}

std::optional<std::string> PrefsFile::readText()
{
    TextFileReader::Result file = TextFileReader::read(path_, MAX_BYTES);
    if (file.status == TextFileReader::Status::UNREADABLE)
    {
        setAside("cannot be read (" + file.problem + ")");
        return std::nullopt;
    }
    // A missing file is a normal first start, so nothing is warned about.
    if (file.status == TextFileReader::Status::MISSING)
        return std::nullopt;
    return std::move(file.text);
}

// Moved rather than copied: it may be unreadable, and a fresh start should not warn about it again.
void PrefsFile::setAside(const std::string& reason)
{
    std::string kept = "it is kept as " + badPath();
    if (std::rename(path_.c_str(), badPath().c_str()) != 0)
        kept = "it could not be kept as " + badPath() + ": " + std::strerror(errno);
    warn("the " + what_ + " file " + path_ + " " + reason + "; using the defaults, " + kept);
}

// Copied: the file's good values are still read from it on the next start.
void PrefsFile::keepBadCopy(const std::string& text, const std::vector<std::string>& keys)
{
    const std::string problem = AtomicFileWriter::write(badPath(), text);
    const std::string kept = problem.empty() ? "a copy is kept as " + badPath()
                                             : "no copy could be kept as " + badPath() + ": " + problem;
    warn("the " + what_ + " file " + path_ + " has bad values for " + joined(keys) + "; using their defaults, " +
         kept);
}

bool PrefsFile::save(const std::string& text)
{
    const std::string problem = AtomicFileWriter::write(path_, text);
    // A warning is given only when saving turns from working to failing. A success clears the
    // flag, so a later failure warns again.
    if (!problem.empty() && !failing_)
        warn("could not save the " + what_ + " to " + path_ + " (" + problem + "); play goes on without saving");
    failing_ = !problem.empty();
    return problem.empty();
}

void PrefsFile::warnUnsavable()
{
    if (failing_)
        return;
    // This shares the flag with save, so a save failure that follows stays silent until a save
    // succeeds.
    failing_ = true;
    warn("the " + what_ + " cannot be written as a file that reads back the same; " + path_ + " is left as it was");
}
