/*
 * Writes a file by way of a uniquely named temporary file beside it, which is flushed and then
 * renamed over the target. Names carry the process id and a counter, and exclusive creation means
 * another writer's file is never reused. After a successful rename the folder is flushed.
 * Temporaries left by writers that are no longer running are then deleted.
 */
#include "prefs/AtomicFileWriter.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr const char* TEMPORARY_SUFFIX = ".tmp";
/// Names tried when one is taken (another writer of this process, or a leftover of an earlier one).
constexpr int NAME_TRIES = 100;
/// Read and write for everyone the umask allows, as a file made by the shell would be.
constexpr mode_t FILE_MODE = 0666;

std::string systemError(const char* step, int error) { return std::string(step) + ": " + std::strerror(error); }

bool isOurs(const std::string& name, const std::string& prefix)
{
    const std::size_t suffix = std::strlen(TEMPORARY_SUFFIX);
    // The name must be longer than prefix and suffix together, so something always stands between
    // them: for "prefs.txt" a match is ".prefs.txt.4242.3.tmp".
    return name.size() > prefix.size() + suffix && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix, suffix, TEMPORARY_SUFFIX) == 0;
}

bool writerIsGone(const std::string& name, const std::string& prefix)
{
    // strtol stops at the dot after the digits. A name with no number gives 0, and that file is
    // kept.
    const pid_t writer = static_cast<pid_t>(std::strtol(name.c_str() + prefix.size(), nullptr, 10));
    // Signal 0 only checks whether the process exists. ESRCH means no such process; EPERM means it
    // runs under another user, so its file stays.
    return writer > 0 && kill(writer, 0) == -1 && errno == ESRCH;
}

/// Makes the rename itself survive a power loss.
void flushFolder(const fs::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // A failure here is ignored, because the new content is already in place by then.
    fsync(descriptor);
    close(descriptor);
}
} // namespace

std::string AtomicFileWriter::temporaryPrefix(const std::string& path)
{
    return "." + fs::path(path).filename().string() + ".";
}

std::string AtomicFileWriter::write(const std::string& path, const std::string& content)
{
    // A file kept elsewhere behind a link (a dotfiles folder) is replaced there, and the link stays.
    std::error_code error;
    // canonical resolves every link in the path. When it fails, for example because the file does
    // not exist yet, the path is used as given.
    const fs::path linked = fs::canonical(path, error);
    const bool followLink = !error && fs::is_symlink(fs::symlink_status(path, error));
    return replace(followLink ? linked.string() : path, content);
}

std::string AtomicFileWriter::replace(const std::string& path, const std::string& content)
{
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return "could not create the folder " + folder.string() + ": " + error.message();

    // The counter is static, so every attempt and every call gets a fresh name within this
    // process.
    static unsigned counter = 0;
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < NAME_TRIES && descriptor < 0; ++attempt)
    {
        temporary = (folder / (temporaryPrefix(path) + std::to_string(getpid()) + "." + std::to_string(counter++) +
                               TEMPORARY_SUFFIX))
                        .string();
        // O_EXCL makes creation fail when the name exists, so a file of another writer is never
        // opened. Only EEXIST moves on to the next name.
        descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FILE_MODE);
        if (descriptor < 0 && errno != EEXIST)
            return systemError("could not create a file in the folder", errno);
    }
    if (descriptor < 0)
        return systemError("could not create a file in the folder", EEXIST);

    std::string problem = writeAll(descriptor, content);
    // The flush comes before the rename, so the name never points at content that has not reached
    // the disk.
    if (problem.empty() && fsync(descriptor) != 0)
        problem = systemError("could not flush", errno);
    // The file is closed even after a failure, so no descriptor is left open. The first problem
    // found is the one reported.
    if (close(descriptor) != 0 && problem.empty())
        problem = systemError("could not close", errno);
    if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        problem = systemError("could not replace the file", errno);
    if (!problem.empty())
    {
        // On failure the temporary file is deleted, so it does not build up beside the target.
        unlink(temporary.c_str());
        return problem;
    }
    flushFolder(folder);
    removeLeftovers(path);
    return "";
}

std::string AtomicFileWriter::writeAll(int descriptor, const std::string& content)
{
    std::size_t written = 0;
    while (written < content.size())
    {
        const ssize_t count = ::write(descriptor, content.data() + written, content.size() - written);
        // A call interrupted by a signal wrote nothing, so it is simply retried.
        if (count < 0 && errno == EINTR)
            continue;
        // A regular file that takes no byte and gives no error is full.
        if (count <= 0)
            return systemError("could not write", count == 0 ? ENOSPC : errno);
        // Short writes are allowed; the loop carries on from where the last write stopped.
        written += static_cast<std::size_t>(count);
    }
    return "";
}

void AtomicFileWriter::removeLeftovers(const std::string& path)
{
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = temporaryPrefix(path);
    std::error_code error;
    // The error-code form of the iterator never throws; a listing error just ends the clean-up.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        if (isOurs(name, prefix) && writerIsGone(name, prefix))
            unlink(entry->path().c_str());
    }
}
