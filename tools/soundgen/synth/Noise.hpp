#pragma once

#include "synth/Rng.hpp"
#include "synth/Signal.hpp"

namespace soundgen
{

// Equal energy at every frequency: hiss, the body of shots and impacts.
Signal whiteNoise(float seconds, Rng& rng);
// Energy falling 6 dB an octave: rumble and wind.
Signal brownNoise(float seconds, Rng& rng);

} // namespace soundgen
