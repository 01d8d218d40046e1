#pragma once

#include "core/SoundSink.hpp"

#include <cstdint>
#include <vector>

/// A sink that keeps every event with its frame instead of playing it: tests and the headless driver
/// read which sounds fired, when and where, with no device.
class SoundRecorder : public SoundSink
{
public:
    struct Entry
    {
        std::int64_t frame;
        SoundEvent event;
    };

    void play(const SoundEvent& event) override { entries_.push_back({frame_, event}); }
    void endFrame(sf::Vector2f listener) override;
    void setPaused(bool paused) override { paused_ = paused; }
    void setAmbient(bool on) override { ambient_ = on; }

    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    /// Events of one cue.
    int count(SoundCue cue) const;
    /// Frames ended so far.
    std::int64_t frame() const { return frame_; }
    sf::Vector2f lastListener() const { return listener_; }
    bool isPaused() const { return paused_; }
    bool isAmbientOn() const { return ambient_; }

private:
    std::vector<Entry> entries_;
    std::int64_t frame_ = 0;
    sf::Vector2f listener_{0.0f, 0.0f};
    bool paused_ = false;
    bool ambient_ = false;
};
