/*
 * Synthesises zombie and player vocal and impact sounds from two private helpers. groan renders a
 * Voice under an envelope scaled to the sound's length and then saturates it. thud layers low
 * noise with a sine that falls an octave. Each generator uses fixed seeds, so every run gives the
 * same samples.
 */
#include "sounds/Creatures.hpp"

#include "sounds/Parts.hpp"

namespace soundgen
{
namespace
{
Signal groan(std::uint64_t seed, float seconds, const Voice& voice)
{
    Rng rng(seed);
    // The envelope's middle times scale with the length: the walker's 1.4 s groan gets 0.49 s and
    // 0.42 s.
    Signal out = voice.render(seconds, rng, Envelope{0.18f, seconds * 0.35f, seconds * 0.3f, 0.15f});
    saturate(out, 1.5f);
    out.normalize(0.85f);
    return out;
}

// A body's dull impact: low noise with a falling thump.
Signal thud(std::uint64_t seed, float seconds, float pitchHz)
{
    Rng rng(seed);
    Signal out = noiseBurst(seconds, rng, Filter{Pass::LOW, 900.0f, 200.0f, 0.2f}, Envelope{0.002f, 0.0f, 0.05f, 0.02f});
    out.add(shapedTone(Tone{Wave::SINE, pitchHz, pitchHz * 0.5f}, seconds, Envelope{0.002f, 0.0f, 0.07f, 0.02f}),
            0.0f, 0.9f);
    return out;
}
} // namespace

// The Voice fields are start and end pitch, two formants, breath, vibrato rate and depth. The
// runner is higher, breathier and shakier than the walker, while the brute is lower and longer.
Signal walkerGroan() { return groan(201, 1.4f, Voice{95.0f, 72.0f, 480.0f, 1050.0f, 0.25f, 4.0f, 0.04f}); }
Signal runnerGroan() { return groan(202, 0.9f, Voice{150.0f, 115.0f, 620.0f, 1400.0f, 0.5f, 7.0f, 0.06f}); }
Signal bruteGroan() { return groan(203, 1.9f, Voice{62.0f, 44.0f, 380.0f, 820.0f, 0.2f, 3.0f, 0.03f}); }
Signal commonGroan() { return groan(204, 1.3f, Voice{105.0f, 80.0f, 520.0f, 1150.0f, 0.3f, 4.5f, 0.04f}); }

Signal zombieStrike()
{
    // The thud and the swipe use separate seeds, so changing the swipe leaves the thud's noise
    // unchanged.
    Signal out = thud(210, 0.3f, 95.0f);
    Rng rng(211);
    // The swipe before the blow lands.
    out.add(noiseBurst(0.12f, rng, Filter{Pass::BAND, 800.0f, 2400.0f, 0.3f}, Envelope{0.06f, 0.0f, 0.03f, 0.02f}), 0.0f,
            0.3f);
    saturate(out, 2.0f);
    out.normalize(0.9f);
    return out;
}

Signal zombieDeath()
{
    Rng rng(212);
    Signal out(1.3f);
    out.add(Voice{120.0f, 48.0f, 450.0f, 950.0f, 0.35f, 6.0f, 0.08f}.render(0.9f, rng, Envelope{0.03f, 0.2f, 0.25f, 0.1f}));
    // The thud starts at 0.75 s and ends at 1.15 s, inside the 1.3 s signal, overlapping the tail
    // of the 0.9 s voice.
    out.add(thud(213, 0.4f, 70.0f), 0.75f, 0.9f);
    saturate(out, 1.5f);
    out.normalize(0.9f);
    return out;
}

Signal fleshHit()
{
    Rng rng(214);
    Signal out = thud(215, 0.18f, 140.0f);
    // The wet part: a narrow band of noise sliding down.
    out.add(noiseBurst(0.15f, rng, Filter{Pass::BAND, 1200.0f, 300.0f, 0.7f}, Envelope{0.002f, 0.0f, 0.04f, 0.02f}), 0.0f,
            0.6f);
    out.normalize(0.85f);
    return out;
}

Signal playerHurt()
{
    Rng rng(216);
    // Zero vibrato rate and depth give a plain slide from 190 to 140 Hz.
    Signal out = Voice{190.0f, 140.0f, 700.0f, 1200.0f, 0.3f, 0.0f, 0.0f}.render(0.28f, rng,
                                                                             Envelope{0.01f, 0.05f, 0.08f, 0.05f});
    saturate(out, 1.8f);
    out.normalize(0.85f);
    return out;
}

Signal playerDeath()
{
    Rng rng(217);
    Signal out(1.6f);
    out.add(Voice{230.0f, 85.0f, 750.0f, 1250.0f, 0.3f, 5.0f, 0.05f}.render(1.2f, rng, Envelope{0.02f, 0.4f, 0.3f, 0.2f}));
    // The thud starts at 1.1 s and its 0.4 s end at 1.5 s, within the 1.6 s signal.
    out.add(thud(218, 0.4f, 65.0f), 1.1f, 0.8f);
    saturate(out, 1.5f);
    out.normalize(0.9f);
    return out;
}

} // namespace soundgen
