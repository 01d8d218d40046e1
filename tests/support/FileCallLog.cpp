/*
 * Defines fsync, fdatasync and rename in the test binary so each call is logged, then forwards it
 * to the next definition that dlsym finds, normally the C library's. The log fills only while a
 * FileCallLog exists.
 */
#include "support/FileCallLog.hpp"

#include <dlfcn.h>
#include <mutex>
#include <string>
#include <unistd.h>

namespace
{
std::mutex guard;
bool recording = false;
std::vector<std::string> recorded;

template <typename Function> Function library(const char* name)
{
    // RTLD_NEXT skips this binary's own definition, so the call does not recurse.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string pathOf(int descriptor)
{
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char path[4096];
    // readlink adds no terminator, so only length bytes are used; on failure the descriptor number
    // is logged instead.
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length))
                      : "fd " + std::to_string(descriptor);
}

void record(const std::string& call)
{
    const std::lock_guard<std::mutex> lock(guard);
    if (recording)
        recorded.push_back(call);
}
} // namespace

extern "C" int fsync(int descriptor)
{
    record("flush " + pathOf(descriptor));
    return library<int (*)(int)>("fsync")(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    record("flush " + pathOf(descriptor));
    return library<int (*)(int)>("fdatasync")(descriptor);
}

extern "C" int rename(const char* from, const char* to)
{
    record(std::string("rename ") + from + " " + to);
    return library<int (*)(const char*, const char*)>("rename")(from, to);
}

FileCallLog::FileCallLog()
{
    const std::lock_guard<std::mutex> lock(guard);
    // Starts empty, so calls made before this log are not seen.
    recorded.clear();
    recording = true;
}

FileCallLog::~FileCallLog()
{
    const std::lock_guard<std::mutex> lock(guard);
    recording = false;
    recorded.clear();
}

std::vector<std::string> FileCallLog::calls() const
{
    const std::lock_guard<std::mutex> lock(guard);
    return recorded;
}
