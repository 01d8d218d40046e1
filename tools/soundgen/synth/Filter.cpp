#include "synth/Filter.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen
{
namespace
{
constexpr float PI = 3.14159265359f;
// Just under the Nyquist frequency, where the warped cutoff runs off to infinity.
constexpr float HIGHEST_CUTOFF = 0.45f * SAMPLE_RATE;
} // namespace

void Filter::apply(Signal& signal) const
{
    // The trapezoidal (zero-delay feedback) form of the state-variable filter: stable at any cutoff and
    // resonance, where the classic form blows up towards the top of the range.
    const float k = 2.0f * (1.0f - std::clamp(resonance, 0.0f, 0.97f));
    const float ratio = endHz / startHz;
    const float length = signal.seconds();
    float ic1 = 0.0f;
    float ic2 = 0.0f;
    for (std::size_t i = 0; i < signal.size(); ++i)
    {
        const float progress = length > 0.0f ? timeOf(i) / length : 0.0f;
        const float cutoff = std::clamp(startHz * std::pow(ratio, progress), 1.0f, HIGHEST_CUTOFF);
        const float g = std::tan(PI * cutoff / SAMPLE_RATE);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float input = signal[i];
        const float v3 = input - ic2;
        const float band = a1 * ic1 + a2 * v3;
        const float low = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * band - ic1;
        ic2 = 2.0f * low - ic2;
        signal[i] = pass == Pass::LOW ? low : pass == Pass::BAND ? band : input - k * band - low;
    }
}

void saturate(Signal& signal, float drive)
{
    const float norm = std::tanh(drive);
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = std::tanh(drive * signal[i]) / norm;
}

} // namespace soundgen
