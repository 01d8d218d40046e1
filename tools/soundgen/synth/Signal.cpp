/*
 * Holds samples and combines them in place; every operation keeps the signal's own length.
 */
#include "synth/Signal.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen
{

// The length truncates to whole samples: 0.5 seconds gives 22050, and negative seconds give an
// empty signal.
Signal::Signal(float seconds) : samples_(static_cast<std::size_t>(std::max(0.0f, seconds) * SAMPLE_RATE), 0.0f) {}

void Signal::add(const Signal& other, float at, float gain)
{
    // A negative offset is treated as zero; samples of other past this signal's end are dropped.
    const auto start = static_cast<std::size_t>(std::max(0.0f, at) * SAMPLE_RATE);
    for (std::size_t i = 0; i < other.size() && start + i < size(); ++i)
        samples_[start + i] += gain * other[i];
}

void Signal::scale(float gain)
{
    for (float& s : samples_)
        s *= gain;
}

void Signal::multiply(const Signal& other)
{
    for (std::size_t i = 0; i < size(); ++i)
        samples_[i] *= i < other.size() ? other[i] : 0.0f;
}

void Signal::normalize(float target)
{
    const float loudest = peak();
    // A silent signal is left as it is instead of dividing by zero.
    if (loudest > 0.0f)
        scale(target / loudest);
}

float Signal::peak() const
{
    float loudest = 0.0f;
    for (const float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    return loudest;
}

} // namespace soundgen
