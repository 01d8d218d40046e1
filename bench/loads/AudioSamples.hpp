#pragma once

#include <cstdint>
#include <vector>

/// Per-frame measurements of the audio layer's work on the game thread (its frame's end: placing the voices,
/// starting the frame's sounds) beside the scene update of the same frame, the heap calls made during that
/// work and the sounds it started.
class AudioSamples
{
public:
    void add(double audioMs, double updateMs, std::uint64_t heapCalls, std::uint64_t started);

    std::size_t frames() const { return audio_.size(); }
    double audioMean() const;
    double audioP99() const;
    /// Means without the frames above each series' own 99th percentile: on a busy machine a preemption
    /// lands in either series at random and swamps a mean of microseconds.
    double audioTrimmedMean() const { return trimmedMean(audio_); }
    double updateTrimmedMean() const { return trimmedMean(update_); }
    /// The audio layer's trimmed mean as a share of the update's.
    double share() const;
    std::uint64_t heapCalls() const { return heapCalls_; }
    std::uint64_t started() const { return started_; }
    int framesWithStarts() const { return framesWithStarts_; }

private:
    static double trimmedMean(const std::vector<double>& values);

    std::vector<double> audio_;
    std::vector<double> update_;
    std::uint64_t heapCalls_ = 0;
    std::uint64_t started_ = 0;
    int framesWithStarts_ = 0;
};
