/*
 * Samples the window's frame time and the stopwatch once per tick, counting ticks.
 */
#include "core/Clock.hpp"

#include "core/RenderWindowUser.hpp"

#include <cmath>

void Clock::tick()
{
    frameTime_ = RenderWindowUser::getFrameTime();
    elapsed_ = stopwatch_.getElapsedTime().asSeconds();
    ++frameCount_;
}

float Clock::getFps() const
{
    if (frameTime_ <= 0.0f)
        return 0.0f;
    // A 0.016 s frame gives 62.5, truncated to 62.
    return std::trunc(1.0f / frameTime_);
}
