/*
 * Shapes the spectrum in place: a one-pass state-variable filter with a gliding cutoff, and a tanh
 * curve that rounds off peaks.
 */
#include "synth/Filter.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen
{
namespace
{
constexpr float PI = 3.14159265359f;
// The Chamberlin form is stable below about a sixth of the sample rate.
constexpr float HIGHEST_CUTOFF = SAMPLE_RATE / 6.5f;
} // namespace

void Filter::apply(Signal& signal) const
{
    // Clamping resonance at 0.97 keeps damping at least 0.06 so the filter cannot self-oscillate;
    // resonance 0 gives damping 2.
    const float damping = 2.0f * (1.0f - std::clamp(resonance, 0.0f, 0.97f));
    const float ratio = endHz / startHz;
    const float length = signal.seconds();
    float low = 0.0f;
    float band = 0.0f;
    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        const float progress = length > 0.0f ? timeOf(i) / length : 0.0f;
        // The cutoff glides geometrically, e.g. 4000 to 1000 Hz is 2000 Hz halfway, then is capped
        // where the loop stays stable.
        const float cutoff = std::min(startHz * std::pow(ratio, progress), HIGHEST_CUTOFF);
        const float f = 2.0f * std::sin(PI * cutoff / SAMPLE_RATE);
        // The low output is updated from the previous band value before high is computed; this
        // order is what makes the Chamberlin loop work.
        low += f * band;
        const float high = signal[i] - low - damping * band;
        band += f * high;
        signal[i] = pass == Pass::LOW ? low : pass == Pass::BAND ? band : high;
    }
}

void saturate(Signal& signal, float drive)
{
    // Dividing by tanh(drive) maps an input of 1 back to 1, so peaks keep their level while
    // quieter samples rise.
    const float norm = std::tanh(drive);
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = std::tanh(drive * signal[i]) / norm;
}

} // namespace soundgen
