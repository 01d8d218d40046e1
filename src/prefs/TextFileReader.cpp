#include "prefs/TextFileReader.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr std::size_t CHUNK = 4096;

TextFileReader::Result unreadable(std::string problem)
{
    return {TextFileReader::Status::UNREADABLE, "", std::move(problem)};
}

/// What stands at the path is not a file to read.
std::string kindProblem(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        return "it is a folder";
    if (!S_ISREG(info.st_mode))
        return "it is not a regular file";
    return "";
}
} // namespace

TextFileReader::Result TextFileReader::read(const std::string& path, std::size_t maxBytes)
{
    // Non-blocking, so that a pipe put in the file's place does not wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
    {
        // ENOTDIR: a file stands where a folder of the path should, so this file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return unreadable(std::strerror(errno));
    }
    Result result;
    struct stat info = {};
    if (fstat(descriptor, &info) != 0)
        result = unreadable(std::strerror(errno));
    else if (const std::string problem = kindProblem(info); !problem.empty())
        result = unreadable(problem);
    else
    {
        result.status = Status::READ;
        char chunk[CHUNK];
        for (;;)
        {
            const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
            {
                result = unreadable(std::strerror(errno));
                break;
            }
            if (count == 0)
                break;
            result.text.append(chunk, static_cast<std::size_t>(count));
            if (result.text.size() > maxBytes)
            {
                result = unreadable("it is larger than " + std::to_string(maxBytes) + " bytes");
                break;
            }
        }
    }
    close(descriptor);
    return result;
}
