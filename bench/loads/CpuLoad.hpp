#pragma once

#include <string>
#include <vector>

class ChildProcess;

/// The game's CPU use at its 60 fps cap in a real window, beside the reference program BareWindow (a
/// window of the same settings drawing one full-screen textured layer per frame), both running at the same
/// time under the same X server. CPU time is read from /proc over a fixed window after both have settled;
/// each case runs several times and the median of the paired ratios of CPU time per frame (at the cap the
/// ratio of CPU use; unlike that, not skewed when a busy machine keeps one program below the cap) is judged
/// against the target.
///
/// Measured at the level's start and at its costliest camera positions as drawn before and as drawn now.
/// The game runs in a child process: the real application, window and frame loop, with the player held
/// at the measured camera position and, for the crowded cases, zombies held on two rings around it, in
/// view and out of the player's reach (a player under attack would add the damage tint, which is not the
/// level's drawing).
class CpuLoad
{
public:
    static constexpr const char* GAME_CHILD = "--cpu-child";
    /// The goal, as a multiple of the reference's CPU time: reported for every case, met with an empty view.
    static constexpr double TARGET_RATIO = 1.4;
    /// Regression guards, above which a case fails: what was reached plus a margin for a shared machine
    /// (about 1.2 with an empty view, 1.6 to 1.9 with 50 zombies in view). With frames kept the same the
    /// crowd cannot meet the goal: its 50 turned, smoothly filtered sprites cost llvmpipe about half the
    /// reference's whole layer (README, benchmarks).
    static constexpr double EMPTY_VIEW_GUARD = 1.5;
    static constexpr double CROWD_GUARD = 2.1;

    struct Settings
    {
        double seconds = 4.0;
        int runs = 5;
        /// The planted fault: the game draws its floors as it did before they were optimised.
        bool unoptimisedGame = false;
    };

    CpuLoad(const std::string& self, const Settings& settings);
    /// False when a case is above its guard or a program does not run; said on stderr.
    bool run();

    /// What the game child runs: arguments after GAME_CHILD are the camera position ("start" or x,y),
    /// the zombies in view and optionally "unoptimised".
    static int gameChild(int argc, char** argv);

private:
    struct Case
    {
        std::string place;
        int zombies;
    };
    struct Run
    {
        double gameCpu = 0.0;
        double referenceCpu = 0.0;
        double gameFps = 0.0;
        double referenceFps = 0.0;
    };

    bool measure(const Case& measured, Run& result) const;
    /// Waits for the child's first presented frame; false, said on stderr, when none comes.
    static bool firstFrame(ChildProcess& child, const char* name, const Case& measured);
    std::string referenceProgram() const;

    std::string self_;
    Settings settings_;
};
