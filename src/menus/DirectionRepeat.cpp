/*
 * A change of direction steps at once and restarts the delay. Holding the same direction steps
 * after 24 more frames, then every 8, unless holdOver marked it.
 */
#include "menus/DirectionRepeat.hpp"

int DirectionRepeat::update(int direction)
{
    if (direction != held_)
    {
        heldOver_ = false;
        held_ = direction;
        framesLeft_ = REPEAT_DELAY_FRAMES;
        return direction;
    }
    if (direction == 0 || heldOver_)
        return 0;
    if (--framesLeft_ > 0)
        return 0;
    framesLeft_ = REPEAT_INTERVAL_FRAMES;
    return direction;
}

void DirectionRepeat::holdOver(int direction)
{
    held_ = direction;
    heldOver_ = direction != 0;
}
