#pragma once

#include "support/FaultInjection.hpp"

#include <string>
#include <vector>

class ChildProcess;

/// The game's CPU use at its 60 fps cap in a real window, beside the reference program BareWindow (a
/// window of the same settings drawing one full-screen textured layer per frame and, where the game has
/// zombies in view, the same zombie sprites: the game's texture, sizes and positions, as the game child
/// wrote them after its first frame), both running at the same time under the same X server; which of the
/// two starts first alternates from run to run. CPU time is read from /proc over a fixed window after both
/// have settled; each case runs several times and the median of the paired ratios of CPU time per frame (at
/// the cap the ratio of CPU use; unlike that, not skewed when a busy machine keeps one program below the cap)
/// is judged against the target.
///
/// Measured at the level's start and at its costliest camera positions as drawn before and as drawn now.
/// The game runs in a child process: the real application, window and frame loop, with the player held
/// at the measured camera position and, for the crowded cases, zombies held on two rings around it, in
/// view and out of the player's reach (a player under attack would add the damage tint, which is not the
/// level's drawing). The child marks every presented frame; one paused or drawing nothing fails the case.
class CpuLoad
{
public:
    static constexpr const char* GAME_CHILD = "--cpu-child";
    /// The goals, as multiples of the reference's CPU time: with an empty view against the layer alone, with
    /// 50 zombies in view against the layer and their sprites.
    static constexpr double TARGET_RATIO = 1.4;
    static constexpr double CROWD_TARGET_RATIO = 1.25;
    /// Regression guards, above which a case fails: the goal plus a margin for a shared machine.
    static constexpr double EMPTY_VIEW_GUARD = 1.5;
    static constexpr double CROWD_GUARD = 1.4;

    struct Settings
    {
        double seconds = 4.0;
        int runs = 5;
        /// The planted fault: overdraw (the floors drawn as before they were optimised), end-early, paused or
        /// blank.
        FaultInjection::Kind fault = FaultInjection::NONE;
    };

    CpuLoad(const std::string& self, const Settings& settings);
    ~CpuLoad();
    /// False when a case is above its guard or a program does not run; said on stderr.
    bool run();

    /// What the game child runs: arguments after GAME_CHILD are the camera position ("start" or x,y),
    /// the zombies in view, then optionally "sprites=FILE" (where to write the zombie sprites) and the
    /// planted fault's word.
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

    bool measure(const Case& measured, bool gameFirst, Run& result) const;
    std::string spritesFile(const Case& measured) const;
    /// Waits for the child's first presented frame; false, said on stderr, when none comes.
    static bool firstFrame(ChildProcess& child, const char* name, const Case& measured);
    std::string referenceProgram() const;

    std::string self_;
    Settings settings_;
    /// Where the game children leave the zombie sprites for the reference.
    std::string scratch_;
};
