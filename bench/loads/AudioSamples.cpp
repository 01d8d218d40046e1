/*
 * Collects two per-frame series side by side, plus running totals; the means and the share read
 * them only after all frames are added, and the trimmed means drop each series' outliers on their
 * own.
 */
#include "AudioSamples.hpp"

#include "FrameSamples.hpp"

void AudioSamples::add(double audioMs, double updateMs, std::uint64_t heapCalls, std::uint64_t started)
{
    audio_.push_back(audioMs);
    update_.push_back(updateMs);
    heapCalls_ += heapCalls;
    started_ += started;
    // Counts each frame that started at least one sound once, however many it started.
    framesWithStarts_ += started > 0 ? 1 : 0;
}

double AudioSamples::audioMean() const { return FrameSamples::mean(audio_); }

double AudioSamples::audioP99() const { return FrameSamples::percentile(audio_, 0.99); }

double AudioSamples::share() const
{
    const double update = updateTrimmedMean();
    return update > 0.0 ? audioTrimmedMean() / update : 0.0;
}

double AudioSamples::trimmedMean(const std::vector<double>& values)
{
    // Values equal to the limit stay in; when none are kept, the mean is 0.
    const double limit = FrameSamples::percentile(values, 0.99);
    double sum = 0.0;
    std::size_t count = 0;
    for (const double value : values)
    {
        if (value > limit)
            continue;
        sum += value;
        ++count;
    }
    return count ? sum / static_cast<double>(count) : 0.0;
}
