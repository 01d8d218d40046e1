#pragma once

/// The level drawn in a real window from several camera positions, with the given number of zombies in
/// view: milliseconds and draw calls per frame.
class DrawLoad
{
public:
    explicit DrawLoad(int zombies);
    void run();
    /// Times the level's drawing at camera positions all over it, as drawn now and as drawn before hidden
    /// floor tiles were skipped and opaque tiles unblended, and prints the positions that cost the most.
    static void scan();

private:
    int zombies_;
};
