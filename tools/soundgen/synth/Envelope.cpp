/*
 * Shapes loudness over a signal's length: at() gives the gain at a time and apply() multiplies
 * each sample by it.
 */
#include "synth/Envelope.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen
{

float Envelope::at(float t, float length) const
{
    float level = 1.0f;
    if (t < attack)
        level = t / attack;
    else if (t > attack + hold)
        level = std::exp(-(t - attack - hold) / decay);
    // The release fade multiplies whatever curve applies; e.g. length 0.5, release 0.01, t 0.495
    // leaves 0.005 seconds, halving the level.
    const float untilEnd = length - t;
    if (release > 0.0f && untilEnd < release)
        level *= std::max(0.0f, untilEnd / release);
    return level;
}

void Envelope::apply(Signal& signal) const
{
    const float length = signal.seconds();
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= at(timeOf(i), length);
}

} // namespace soundgen
