/*
 * Turns a wave shape and a gliding pitch into samples: waveAt() maps a phase to a level, and
 * render() advances that phase sample by sample.
 */
#include "synth/Oscillator.hpp"

#include <cmath>

namespace soundgen
{
namespace
{
constexpr float TWO_PI = 6.28318530718f;
} // namespace

float waveAt(Wave wave, float phase)
{
    switch (wave)
    {
    case Wave::SINE:
        return std::sin(TWO_PI * phase);
    case Wave::TRIANGLE:
        // Phase 0 and 1 give -1 and phase 0.5 gives 1.
        return 1.0f - 4.0f * std::abs(phase - 0.5f);
    case Wave::SAW:
        return 2.0f * phase - 1.0f;
    case Wave::SQUARE:
        return phase < 0.5f ? 1.0f : -1.0f;
    }
    return 0.0f;
}

Signal Tone::render(float seconds) const
{
    Signal out(seconds);
    const float ratio = endHz / startHz;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const float t = timeOf(i);
        // The pitch glides geometrically: from 100 to 400 Hz it passes 200 Hz halfway through, not
        // 250.
        const float progress = seconds > 0.0f ? t / seconds : 0.0f;
        float hz = startHz * std::pow(ratio, progress);
        hz *= 1.0f + vibratoDepth * std::sin(TWO_PI * vibratoHz * t);
        // The sample is read before the phase advances, so the first sample is at phase 0.
        out[i] = waveAt(wave, static_cast<float>(phase));
        phase += static_cast<double>(hz) / SAMPLE_RATE;
        // Wrapping keeps the phase in [0, 1) as waveAt expects; keeping it in double avoids the
        // drift that float rounding would add over long sounds.
        phase -= std::floor(phase);
    }
    return out;
}

} // namespace soundgen
