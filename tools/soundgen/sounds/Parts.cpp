/*
 * Provides the building blocks the sound generators combine: filtered noise bursts, enveloped
 * tones, a formant Voice and a modal knock. Noise bursts and voices are normalized before their
 * envelope, and knocks are normalized at the end. Callers then set relative levels with the gains
 * they pass to add.
 */
#include "sounds/Parts.hpp"

#include "synth/Noise.hpp"

namespace soundgen
{

Signal noiseBurst(float seconds, Rng& rng, const Filter& filter, const Envelope& envelope)
{
    Signal out = whiteNoise(seconds, rng);
    filter.apply(out);
    // Normalizing before the envelope means the level lost in filtering has no effect, and the
    // envelope alone sets the level over time.
    out.normalize(1.0f);
    envelope.apply(out);
    return out;
}

Signal shapedTone(const Tone& tone, float seconds, const Envelope& envelope)
{
    Signal out = tone.render(seconds);
    envelope.apply(out);
    return out;
}

Signal Voice::render(float seconds, Rng& rng, const Envelope& envelope) const
{
    Signal source = Tone{Wave::SAW, startHz, endHz, vibratoHz, vibratoDepth}.render(seconds);
    source.add(whiteNoise(seconds, rng), 0.0f, breath);
    Signal first = source;
    // Both formant bands sweep down to 0.9 of their starting centre, and the second is mixed at
    // 0.6 of the first.
    Filter{Pass::BAND, firstFormantHz, firstFormantHz * 0.9f, 0.8f}.apply(first);
    Signal second = source;
    Filter{Pass::BAND, secondFormantHz, secondFormantHz * 0.9f, 0.8f}.apply(second);
    first.add(second, 0.0f, 0.6f);
    first.normalize(1.0f);
    envelope.apply(first);
    return first;
}

Signal knock(float fundamentalHz, float seconds, float decay, Rng& rng)
{
    // Ratios of a stiff plank's first modes, each dying faster than the one below it.
    constexpr float RATIOS[] = {1.0f, 2.76f, 5.4f};
    Signal out(seconds);
    float gain = 1.0f;
    float modeDecay = decay;
    for (const float ratio : RATIOS)
    {
        // Example: knock(190, ...) gives partials near 190, 524 and 1026 Hz, each detuned by up to
        // 2%. They have gains 1, 0.5 and 0.25 and envelope times 0.07, 0.042 and 0.0252 for a
        // decay of 0.07. The detunes and the click draw from rng, so successive knocks on one Rng
        // differ.
        const float hz = fundamentalHz * ratio * rng.range(0.98f, 1.02f);
        out.add(shapedTone(Tone{Wave::SINE, hz, hz * 0.98f}, seconds, Envelope{0.001f, 0.0f, modeDecay, 0.01f}),
                0.0f, gain);
        gain *= 0.5f;
        modeDecay *= 0.6f;
    }
    out.add(noiseBurst(seconds, rng, Filter{Pass::BAND, 2500.0f, 1200.0f, 0.3f}, Envelope{0.0005f, 0.0f, 0.008f, 0.01f}),
            0.0f, 0.6f);
    out.normalize(1.0f);
    return out;
}

} // namespace soundgen
