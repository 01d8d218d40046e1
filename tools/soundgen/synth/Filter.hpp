#pragma once

#include "synth/Signal.hpp"

namespace soundgen
{

enum class Pass
{
    LOW,
    BAND,
    HIGH
};

// A state-variable filter (Chamberlin) whose cutoff glides exponentially from startHz to endHz over the
// signal; resonance from 0 (none) towards 1 (ringing).
struct Filter
{
    Pass pass = Pass::LOW;
    float startHz = 1000.0f;
    float endHz = 1000.0f;
    float resonance = 0.0f;

    void apply(Signal& signal) const;
};

// tanh saturation: drive above 1 thickens and compresses.
void saturate(Signal& signal, float drive);

} // namespace soundgen
