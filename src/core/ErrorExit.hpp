#pragma once

#include <functional>

/// Runs a program's body; an error it throws is written as "Error: <message>" and the result is -1
/// (the process exits 255), otherwise 0. Shared by the game and its tools so they fail alike.
int runReportingErrors(const std::function<void()>& body);
