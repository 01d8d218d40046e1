#pragma once

/// Process start to the first presented frame, timed in child processes of this one, beside a bare window
/// of the same settings presenting one cleared frame: the driver's floor.
class StartupLoad
{
public:
    static constexpr const char* GAME_CHILD = "--startup-child";
    static constexpr const char* BARE_WINDOW_CHILD = "--bare-window-child";

    explicit StartupLoad(const char* self);
    void run();

    /// What the child processes run.
    static int gameChild();
    static int bareWindowChild();

private:
    const char* self_;
};
