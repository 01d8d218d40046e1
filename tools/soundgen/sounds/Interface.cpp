/*
 * Synthesises the shop, refusal, round-start and ambient sounds. chime is a sine with a quieter
 * octave above it on a shorter envelope, and the shop sounds put knock clicks before chimes.
 * ambientLoop mixes rumble, gusting wind and a drone over AMBIENT_SECONDS plus AMBIENT_SEAM. It
 * then folds the extra half second onto the start, so playback can repeat without a jump.
 */
#include "sounds/Interface.hpp"

#include "sounds/Parts.hpp"
#include "synth/Noise.hpp"

#include <cmath>

namespace soundgen
{
namespace
{
constexpr float TWO_PI = 6.28318530718f;
constexpr float AMBIENT_SECONDS = 8.0f;
// Cross-faded from the end onto the start, so the loop point is inaudible.
constexpr float AMBIENT_SEAM = 0.5f;

Signal chime(float hz, float seconds)
{
    Signal out = shapedTone(Tone{Wave::SINE, hz, hz}, seconds, Envelope{0.003f, 0.0f, seconds * 0.3f, 0.02f});
    out.add(shapedTone(Tone{Wave::SINE, 2.0f * hz, 2.0f * hz}, seconds, Envelope{0.003f, 0.0f, seconds * 0.15f, 0.02f}),
            0.0f, 0.3f);
    return out;
}
} // namespace

Signal weaponBought()
{
    Rng rng(401);
    Signal out(0.7f);
    out.add(knock(1300.0f, 0.12f, 0.02f, rng), 0.0f, 0.6f);
    out.add(knock(1800.0f, 0.12f, 0.02f, rng), 0.1f, 0.7f);
    // The 660 and 990 Hz chimes stand in a 3:2 ratio, and the second enters 0.1 s after the first.
    out.add(chime(660.0f, 0.4f), 0.22f, 0.6f);
    out.add(chime(990.0f, 0.45f), 0.32f, 0.6f);
    out.normalize(0.8f);
    return out;
}

Signal ammoBought()
{
    Rng rng(402);
    Signal out(0.5f);
    for (const float at : {0.0f, 0.06f, 0.11f})
        out.add(knock(rng.range(2000.0f, 2600.0f), 0.08f, 0.015f, rng), at, 0.5f);
    out.add(chime(880.0f, 0.3f), 0.18f, 0.6f);
    out.normalize(0.8f);
    return out;
}

Signal refused()
{
    // There is no Rng here, because square tones and fixed filters need no seed. Two 0.13 s buzzes
    // at 0 and 0.16 s end at 0.29 s, within 0.32 s.
    Signal out(0.32f);
    for (const float at : {0.0f, 0.16f})
    {
        Signal buzz = Tone{Wave::SQUARE, 110.0f, 104.0f}.render(0.13f);
        Filter{Pass::LOW, 900.0f, 700.0f, 0.2f}.apply(buzz);
        Envelope{0.005f, 0.08f, 0.03f, 0.02f}.apply(buzz);
        out.add(buzz, at);
    }
    out.normalize(0.7f);
    return out;
}

Signal roundStart()
{
    Rng rng(403);
    Signal out(2.4f);
    // A deep drum hit, then a dark minor chord swelling and dying away with a slow tremble.
    out.add(shapedTone(Tone{Wave::SINE, 70.0f, 40.0f}, 0.8f, Envelope{0.002f, 0.0f, 0.18f, 0.05f}), 0.0f, 1.0f);
    out.add(noiseBurst(0.3f, rng, Filter{Pass::LOW, 600.0f, 150.0f, 0.2f}, Envelope{0.001f, 0.0f, 0.05f, 0.05f}), 0.0f,
            0.5f);
    Signal chord(2.3f);
    for (const float hz : {110.0f, 130.81f, 155.56f, 220.0f})
        chord.add(Tone{Wave::TRIANGLE, hz, hz * 0.985f, 5.5f, 0.004f}.render(2.3f), 0.0f, 0.25f);
    Filter{Pass::LOW, 1200.0f, 400.0f, 0.2f}.apply(chord);
    Envelope{0.5f, 0.4f, 0.45f, 0.3f}.apply(chord);
    // Starting 0.1 s in, the 2.3 s chord ends exactly at the 2.4 s length.
    out.add(chord, 0.1f, 0.9f);
    out.normalize(0.85f);
    return out;
}

Signal ambientLoop()
{
    Rng rng(404);
    const float total = AMBIENT_SECONDS + AMBIENT_SEAM;
    Signal rumble = brownNoise(total, rng);
    Filter{Pass::LOW, 260.0f, 260.0f, 0.1f}.apply(rumble);
    rumble.normalize(1.0f);
    Signal wind = whiteNoise(total, rng);
    Filter{Pass::BAND, 500.0f, 500.0f, 0.6f}.apply(wind);
    wind.normalize(1.0f);
    Signal mix(total);
    for (std::size_t i = 0; i < mix.size(); ++i)
    {
        const float t = timeOf(i);
        // Swells whose periods divide the loop's length, so they too run on across the seam.
        const float gust = 0.5f + 0.5f * std::sin(TWO_PI * t * 2.0f / AMBIENT_SECONDS);
        // 55 Hz makes whole cycles in the loop's eight seconds.
        const float drone = std::sin(TWO_PI * 55.0f * t);
        // The gust period is AMBIENT_SECONDS / 2 = 4 s, and the drone makes 55 × 8 = 440 cycles.
        // Both therefore take equal values at t and t + 8 s, which the blend below relies on.
        mix[i] = 0.7f * rumble[i] + 0.25f * gust * wind[i] + 0.15f * drone;
    }
    Signal loop(AMBIENT_SECONDS);
    // seam is the number of samples in the extra AMBIENT_SEAM.
    const std::size_t seam = mix.size() - loop.size();
    for (std::size_t i = 0; i < loop.size(); ++i)
    {
        loop[i] = mix[i];
        if (i < seam)
        {
            const float fade = static_cast<float>(i) / static_cast<float>(seam);
            // fade rises from 0 to 1 across the seam. At i = 0 the loop takes mix[loop.size()],
            // the sample that followed its last sample in mix, so the end runs straight into the
            // start. From i = seam on, the head is unblended.
            loop[i] = fade * mix[i] + (1.0f - fade) * mix[loop.size() + i];
        }
    }
    loop.normalize(0.6f);
    return loop;
}

} // namespace soundgen
