/*
 * Synthesises the impact and carpentry sounds of walls, boards, windows and doors. Each generator
 * seeds its own Rng with a fixed number and layers noise bursts, tones and knocks, with a time
 * offset and a gain for each added part. Parts within one generator draw from the same Rng in call
 * order, so inserting or moving a part changes every part drawn after it.
 */
#include "sounds/Building.hpp"

#include "sounds/Parts.hpp"

namespace soundgen
{

Signal wallHit()
{
    Rng rng(301);
    Signal out = noiseBurst(0.25f, rng, Filter{Pass::BAND, 3500.0f, 1500.0f, 0.3f}, Envelope{0.0005f, 0.0f, 0.012f, 0.02f});
    // A ricochet's whine.
    out.add(shapedTone(Tone{Wave::SINE, 2600.0f, 1700.0f}, 0.25f, Envelope{0.002f, 0.0f, 0.06f, 0.03f}), 0.01f, 0.25f);
    out.normalize(0.7f);
    return out;
}

Signal boardHit()
{
    Rng rng(302);
    Signal out = knock(190.0f, 0.35f, 0.07f, rng);
    out.add(noiseBurst(0.2f, rng, Filter{Pass::LOW, 1500.0f, 400.0f, 0.2f}, Envelope{0.001f, 0.0f, 0.03f, 0.02f}), 0.0f,
            0.5f);
    // Saturation comes before normalize, so the level change it causes is reset to the target.
    saturate(out, 1.5f);
    out.normalize(0.85f);
    return out;
}

Signal boardBreak()
{
    Rng rng(303);
    Signal out(0.9f);
    out.add(noiseBurst(0.5f, rng, Filter{Pass::BAND, 2500.0f, 600.0f, 0.3f}, Envelope{0.001f, 0.02f, 0.08f, 0.05f}));
    out.add(knock(170.0f, 0.3f, 0.06f, rng), 0.0f, 0.9f);
    // Splinters and planks landing.
    for (int i = 0; i < 6; ++i)
        out.add(knock(rng.range(250.0f, 600.0f), 0.15f, 0.025f, rng), rng.range(0.08f, 0.65f), rng.range(0.2f, 0.5f));
    saturate(out, 1.3f);
    out.normalize(0.9f);
    return out;
}

Signal windowRepair()
{
    // A board set in place and two nails driven home.
    Rng rng(304);
    Signal out(0.6f);
    out.add(knock(210.0f, 0.2f, 0.05f, rng), 0.0f, 0.7f);
    for (const float at : {0.22f, 0.4f})
    {
        out.add(knock(1700.0f, 0.15f, 0.03f, rng), at, 0.8f);
        out.add(knock(230.0f, 0.15f, 0.04f, rng), at, 0.5f);
    }
    out.normalize(0.85f);
    return out;
}

Signal doorOpen()
{
    Rng rng(305);
    // The 1.3 s length fits the last part: the closing knock starts at 1.05 s and lasts 0.2 s.
    Signal out(1.3f);
    out.add(knock(1200.0f, 0.1f, 0.02f, rng), 0.0f, 0.7f);
    // A hinge's creak: a slow buzz wobbling through a narrow band.
    Signal creak = Tone{Wave::SAW, 170.0f, 240.0f, 9.0f, 0.12f}.render(1.0f);
    Filter{Pass::BAND, 900.0f, 1400.0f, 0.9f}.apply(creak);
    creak.normalize(1.0f);
    Envelope{0.15f, 0.4f, 0.2f, 0.15f}.apply(creak);
    out.add(creak, 0.08f, 0.8f);
    out.add(knock(160.0f, 0.2f, 0.06f, rng), 1.05f, 0.6f);
    out.normalize(0.85f);
    return out;
}

} // namespace soundgen
