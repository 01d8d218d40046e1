#include "sounds/Weapons.hpp"

#include "sounds/Parts.hpp"

namespace soundgen
{
namespace
{
// What sets one gun's report apart from another's.
struct Report
{
    std::uint64_t seed;
    float seconds;
    // Time constant of the blast's fall.
    float decay;
    // The blast's brightness at its start and end.
    float brightHz;
    float dullHz;
    // The low thump of the charge: pitch and share.
    float thumpHz;
    float thump;
    // A sharp supersonic crack in front.
    float crack;
    float drive;
};

Signal shot(const Report& r)
{
    Rng rng(r.seed);
    Signal out = noiseBurst(r.seconds, rng, Filter{Pass::LOW, r.brightHz, r.dullHz, 0.1f},
                            Envelope{0.0008f, 0.004f, r.decay, 0.02f});
    out.add(shapedTone(Tone{Wave::SINE, r.thumpHz, r.thumpHz * 0.4f}, r.seconds,
                       Envelope{0.001f, 0.0f, r.decay * 1.3f, 0.02f}),
            0.0f, r.thump);
    if (r.crack > 0.0f)
        out.add(noiseBurst(0.03f, rng, Filter{Pass::HIGH, 3000.0f, 3000.0f, 0.2f},
                           Envelope{0.0002f, 0.0f, 0.004f, 0.005f}),
                0.0f, r.crack);
    // A room's answer: the blast again, darker and later.
    Signal echo = noiseBurst(r.seconds, rng, Filter{Pass::LOW, r.dullHz, r.dullHz * 0.5f, 0.0f},
                             Envelope{0.01f, 0.0f, r.decay * 2.0f, 0.05f});
    out.add(echo, 0.035f, 0.25f);
    saturate(out, r.drive);
    out.normalize(0.95f);
    return out;
}
} // namespace

Signal pistolShot()
{
    return shot({101, 0.35f, 0.045f, 7000.0f, 900.0f, 140.0f, 0.5f, 0.0f, 2.0f});
}
Signal smgShot()
{
    return shot({102, 0.22f, 0.028f, 8000.0f, 1400.0f, 170.0f, 0.35f, 0.0f, 1.8f});
}
Signal shotgunShot()
{
    return shot({103, 0.7f, 0.11f, 4500.0f, 500.0f, 90.0f, 0.9f, 0.0f, 3.0f});
}
Signal rifleShot()
{
    return shot({104, 0.8f, 0.08f, 9000.0f, 700.0f, 110.0f, 0.6f, 0.7f, 2.5f});
}
Signal lmgShot()
{
    return shot({105, 0.3f, 0.04f, 6000.0f, 800.0f, 100.0f, 0.7f, 0.0f, 2.6f});
}
Signal semiAutoShot()
{
    return shot({106, 0.35f, 0.05f, 6500.0f, 850.0f, 130.0f, 0.5f, 0.0f, 2.0f});
}
Signal fullAutoShot()
{
    return shot({107, 0.25f, 0.032f, 7000.0f, 1100.0f, 150.0f, 0.45f, 0.0f, 2.0f});
}

Signal dryFire()
{
    Rng rng(110);
    Signal out(0.12f);
    out.add(noiseBurst(0.05f, rng, Filter{Pass::HIGH, 2500.0f, 2500.0f, 0.4f},
                       Envelope{0.0003f, 0.0f, 0.004f, 0.01f}));
    out.add(shapedTone(Tone{Wave::SINE, 2300.0f, 2100.0f}, 0.08f, Envelope{0.0005f, 0.0f, 0.015f, 0.01f}),
            0.0f, 0.3f);
    out.normalize(0.8f);
    return out;
}

Signal reloadStart()
{
    // The magazine released and drawn out.
    Rng rng(111);
    Signal out(0.45f);
    out.add(knock(1400.0f, 0.1f, 0.02f, rng), 0.0f, 0.8f);
    out.add(noiseBurst(0.25f, rng, Filter{Pass::BAND, 1800.0f, 3200.0f, 0.5f},
                       Envelope{0.05f, 0.05f, 0.06f, 0.05f}),
            0.08f, 0.35f);
    out.add(knock(900.0f, 0.12f, 0.025f, rng), 0.32f, 0.7f);
    out.normalize(0.8f);
    return out;
}

Signal reloadDone()
{
    // A fresh magazine seated, the slide racked: two sharp metal clacks.
    Rng rng(112);
    Signal out(0.4f);
    out.add(knock(1100.0f, 0.12f, 0.02f, rng), 0.0f, 0.8f);
    out.add(knock(1600.0f, 0.12f, 0.018f, rng), 0.16f, 1.0f);
    out.add(noiseBurst(0.08f, rng, Filter{Pass::BAND, 3000.0f, 2000.0f, 0.4f},
                       Envelope{0.005f, 0.0f, 0.02f, 0.02f}),
            0.12f, 0.3f);
    out.normalize(0.85f);
    return out;
}

Signal knifeSwing()
{
    // A blade through the air: a quick rising hiss, then a dull cut.
    Rng rng(113);
    Signal out(0.3f);
    out.add(noiseBurst(0.16f, rng, Filter{Pass::BAND, 2400.0f, 5200.0f, 0.6f},
                       Envelope{0.06f, 0.0f, 0.04f, 0.06f}));
    out.add(knock(300.0f, 0.1f, 0.03f, rng), 0.12f, 0.5f);
    out.normalize(0.8f);
    return out;
}

Signal weaponSwitch()
{
    // The weapon in hand slung and the other drawn: cloth, then one light clack.
    Rng rng(114);
    Signal out(0.35f);
    out.add(noiseBurst(0.14f, rng, Filter{Pass::BAND, 900.0f, 1400.0f, 0.5f},
                       Envelope{0.03f, 0.02f, 0.05f, 0.04f}),
            0.0f, 0.5f);
    out.add(knock(1300.0f, 0.1f, 0.018f, rng), 0.2f, 0.9f);
    out.normalize(0.8f);
    return out;
}

} // namespace soundgen
