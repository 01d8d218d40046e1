#pragma once

#include "core/Singleton.hpp"

#include <SFML/System/Clock.hpp>

#include <cstdint>

/// Real frame time, for diagnostics only: game logic counts fixed steps.
class Clock : public Singleton<Clock>
{
public:
    virtual ~Clock() = default;

    void tick();
    std::int32_t getFrameCount() const { return frameCount_; }
    float getFrameTime() const { return frameTime_; }
    float getElapsedTime() const { return elapsed_; }
    /// Whole frames per second; 0 before a frame has been measured.
    float getFps() const;

private:
    friend class Singleton<Clock>;
    Clock() = default;

    sf::Clock stopwatch_;
    std::int32_t frameCount_ = 0;
    float frameTime_ = 0.0f;
    float elapsed_ = 0.0f;
};
