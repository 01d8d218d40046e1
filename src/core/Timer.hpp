#pragma once

/// One frame of game time. Single precision on purpose: 0.1 s takes 7 steps, 1 s takes 61.
constexpr float TIMER_STEP = 1.0f / 60.0f;

/// Countdown stepped by TIMER_STEP once per update of its owner. Starts expired.
class Timer
{
public:
    void start(float seconds)
    {
        duration_ = seconds;
        remaining_ = seconds;
    }
    void reset() { remaining_ = duration_; }
    void setDuration(float seconds) { duration_ = seconds; }

    void update(float dt)
    {
        if (remaining_ > 0.0f)
            remaining_ -= dt;
        if (remaining_ < 0.0f)
            remaining_ = 0.0f;
    }

    bool isExpired() const { return remaining_ <= 0.0f; }
    float getProgress() const { return duration_ == 0.0f ? 1.0f : 1.0f - remaining_ / duration_; }
    float getRemaining() const { return remaining_; }
    float getDuration() const { return duration_; }

private:
    float remaining_ = 0.0f;
    float duration_ = 0.0f;
};
