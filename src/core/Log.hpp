#pragma once

/// printf-style line on standard output.
void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// printf-style text on standard output, without a line break.
void logText(const char* format, ...) __attribute__((format(printf, 1, 2)));
