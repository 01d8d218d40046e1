#pragma once

#include <string>

/// Process start to the first presented frame, timed in child processes of this one, beside a bare window
/// of the same settings presenting one cleared frame: the driver's floor.
class StartupLoad
{
public:
    static constexpr const char* GAME_CHILD = "--startup-child";
    static constexpr const char* BARE_WINDOW_CHILD = "--bare-window-child";

    /// level: the file the game child plays; empty for the shipped level.
    StartupLoad(const char* self, std::string level);
    void run();

    /// What the child processes run.
    static int gameChild(const std::string& level);
    static int bareWindowChild();

private:
    const char* self_;
    std::string level_;
};
