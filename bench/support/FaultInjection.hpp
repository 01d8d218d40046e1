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
        SLOW_START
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
