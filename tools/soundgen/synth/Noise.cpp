#include "synth/Noise.hpp"

namespace soundgen
{

Signal whiteNoise(float seconds, Rng& rng)
{
    Signal out(seconds);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = rng.bipolar();
    return out;
}

Signal brownNoise(float seconds, Rng& rng)
{
    Signal out(seconds);
    float level = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        // A leaky walk: integrated white noise that cannot drift away.
        level = 0.998f * level + 0.04f * rng.bipolar();
        out[i] = level;
    }
    out.normalize(1.0f);
    return out;
}

} // namespace soundgen
