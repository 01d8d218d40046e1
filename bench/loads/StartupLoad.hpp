#pragma once

#include <string>

/// Process start to the first presented frame, timed in child processes of this one, beside a bare window
/// of the same settings presenting one cleared frame: the driver's floor. The two take turns, so that
/// whatever else the machine is doing weighs on both alike, after one untimed turn each that brings the
/// files they read into memory. Judged on the medians against the target. The game child starts as the game's
/// own main does (data lookup, settings and records, the level's choice, the display controller, the audio
/// device), on player files in a scratch folder of its own, and must end with status 0.
class StartupLoad
{
public:
    static constexpr const char* GAME_CHILD = "--startup-child";
    static constexpr const char* BARE_WINDOW_CHILD = "--bare-window-child";
    /// Most the game's median may take, as a multiple of the bare window's.
    static constexpr double TARGET_RATIO = 1.3;

    /// The planted faults: a slow start adds a fixed delay to each game start, a failing child ends with a
    /// failing status; level: the file the game child plays, empty for the shipped level.
    StartupLoad(const char* self, bool slowStart, bool failingChild, std::string level);
    ~StartupLoad();
    /// False, said on stderr, when the game misses the target or a child does not present a frame.
    bool run();

    /// What the child processes run; the game child takes its delay in milliseconds, the level and its exit
    /// status as arguments.
    static int gameChild(int argc, char** argv);
    static int bareWindowChild();

private:
    const char* self_;
    bool slowStart_;
    bool failingChild_;
    std::string level_;
    /// The player files' folders the children see; removed at the end.
    std::string scratch_;
};
