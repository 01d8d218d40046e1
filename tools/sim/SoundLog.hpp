#pragma once

#include "core/SoundSink.hpp"

#include <cstdint>
#include <fstream>
#include <string>

/// Writes every sound event the game raises to a file instead of playing it, one line each:
/// "frame F cue C sound FILE at X Y". The sim never opens an audio device.
class SoundLog : public SoundSink
{
public:
    /// Throws Exception when the file cannot be written.
    explicit SoundLog(const std::string& path);

    void play(const SoundEvent& event) override;
    void endFrame(sf::Vector2f) override { ++frame_; }
    void setPaused(bool) override {}
    void setAmbient(bool) override {}

    std::int64_t events() const { return events_; }

private:
    std::ofstream out_;
    std::string path_;
    std::int64_t frame_ = 0;
    std::int64_t events_ = 0;
};
