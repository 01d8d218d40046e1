#pragma once

/// Frames before a held direction repeats, then between repeats (0.4 s, then about 8 steps a second).
constexpr int REPEAT_DELAY_FRAMES = 24;
constexpr int REPEAT_INTERVAL_FRAMES = 8;

/// Turns a direction held on a D-pad or stick into menu steps: one at once, then repeats while it is held.
/// Counts frames, so a menu moves the same in a test as on screen.
class DirectionRepeat
{
public:
    /// This frame's direction (-1, 0 or 1); returns the step to take now, or 0.
    int update(int direction);
    /// The direction held now takes no step until it is let go, so a stick pushed into a menu does not
    /// move it.
    void holdOver(int direction);

private:
    int held_ = 0;
    int framesLeft_ = 0;
    bool heldOver_ = false;
};
