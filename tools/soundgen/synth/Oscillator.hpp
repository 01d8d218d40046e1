#pragma once

#include "synth/Signal.hpp"

namespace soundgen
{

enum class Wave
{
    SINE,
    TRIANGLE,
    SAW,
    SQUARE
};

// A tone whose pitch glides exponentially from startHz to endHz, with an optional vibrato (depth as a
// fraction of the pitch). Phase is accumulated, so glides stay click-free.
struct Tone
{
    Wave wave = Wave::SINE;
    float startHz = 440.0f;
    float endHz = 440.0f;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;

    Signal render(float seconds) const;
};

// One cycle of the wave at phase in [0, 1).
float waveAt(Wave wave, float phase);

} // namespace soundgen
