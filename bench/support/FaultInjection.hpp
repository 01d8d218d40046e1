#pragma once

#include <string>

/// A fault the bench can plant in its own run, to show that its checks fail when they should.
class FaultInjection
{
public:
    enum Kind
    {
        NONE,
        /// An answer claims no path where there is one.
        REACH,
        /// A path skips a cell.
        STEP,
        /// A path takes a detour, its cost reported truly.
        COST,
        /// A heap allocation where the bench claims none.
        ALLOCATION,
        /// A game load holds other than the zombies it claims: one too many under stress, one short of the
        /// cap in play.
        ALIVE,
        /// The game draws its floors as before they were optimised: more CPU than the target allows.
        OVERDRAW,
        /// The game's start-up takes longer by a fixed delay before its first frame.
        SLOW_START,
        /// The start-up's game child ends with a failing status after its first frame.
        CHILD_STATUS,
        /// The CPU bench's game ends itself while it is measured.
        END_EARLY,
        /// The measured game is paused (Escape pressed) as its measurement starts.
        PAUSED,
        /// The measured game draws nothing: its scene is gone (CPU bench) or not drawn (effects bench).
        BLANK,
        /// Effects: one zombie stands outside the view.
        OUT_OF_VIEW,
        /// Effects: four more draw calls in every frame with effects on.
        DRAW_CALLS,
        /// Effects: measured from the first frame, before the floor has filled.
        FLOOR,
        /// Effects: the trigger is never pulled.
        NO_SHOTS,
        /// Effects: while measured, nothing is told to the effects and nothing is fired.
        NO_PARTICLES,
        /// Play: the player is held where it stands.
        STAND_STILL,
        /// Play: the gun is empty, clip and reserve, in every measured frame.
        EMPTY_GUN,
        /// Play: the player's points are taken every frame.
        BROKE,
        /// Play: the effects volume is 0, so no sound is started.
        MUTED,
        /// Play: the audio layer's frame end spins a while.
        SLOW_AUDIO
    };

    /// Reads and removes "--inject-fault=KIND" from the arguments; false on an unknown kind.
    bool parse(int& argc, char** argv);
    Kind kind() const { return kind_; }
    /// True the first time it is asked for the planted kind: each run plants its fault once.
    bool plantNow(Kind kind);
    static const char* usage();

private:
    Kind kind_ = NONE;
    bool planted_ = false;
};
