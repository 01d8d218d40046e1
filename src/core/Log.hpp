#pragma once

/// printf-style line on standard output (standard error once logToStandardError was called).
void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// printf-style text on standard output, without a line break.
void logText(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Sends the lines above to standard error from now on: for a tool whose standard output is its own report.
void logToStandardError();
