#pragma once

#include "synth/Signal.hpp"

namespace soundgen
{

// Loudness over time: a linear rise over attack seconds, a hold, then an exponential fall with the given
// time constant; the last release seconds fade linearly to silence so nothing ends on a click.
struct Envelope
{
    float attack = 0.001f;
    float hold = 0.0f;
    float decay = 0.1f;
    float release = 0.01f;

    float at(float t, float length) const;
    void apply(Signal& signal) const;
};

} // namespace soundgen
