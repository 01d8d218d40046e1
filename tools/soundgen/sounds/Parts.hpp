#pragma once

#include "synth/Envelope.hpp"
#include "synth/Filter.hpp"
#include "synth/Oscillator.hpp"
#include "synth/Rng.hpp"
#include "synth/Signal.hpp"

namespace soundgen
{

// Filtered white noise under an envelope: the body of shots, impacts and scrapes.
Signal noiseBurst(float seconds, Rng& rng, const Filter& filter, const Envelope& envelope);

// A tone under an envelope: thumps, pings, chimes.
Signal shapedTone(const Tone& tone, float seconds, const Envelope& envelope);

// A throat: a buzzing saw with a little breath, through two vowel formants, under an envelope.
struct Voice
{
    float startHz = 100.0f;
    float endHz = 80.0f;
    float firstFormantHz = 500.0f;
    float secondFormantHz = 1100.0f;
    // Share of noise in the source: rasp.
    float breath = 0.2f;
    float vibratoHz = 5.0f;
    float vibratoDepth = 0.03f;

    Signal render(float seconds, Rng& rng, const Envelope& envelope) const;
};

// A knock on something with modes: a few decaying partials with a click of noise.
Signal knock(float fundamentalHz, float seconds, float decay, Rng& rng);

} // namespace soundgen
