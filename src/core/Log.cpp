/*
 * Formats printf-style text onto one shared stream, standard output until logToStandardError
 * switches it to standard error.
 */
#include "core/Log.hpp"

#include <cstdarg>
#include <cstdio>

namespace
{
std::FILE* logStream = stdout;
} // namespace

void logLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(logStream, format, args);
    va_end(args);
    std::fputc('\n', logStream);
    // Flushed on every call so a line shows at once, even if the program stops soon after.
    std::fflush(logStream);
}

void logText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(logStream, format, args);
    va_end(args);
    std::fflush(logStream);
}

void logToStandardError()
{
    logStream = stderr;
}
