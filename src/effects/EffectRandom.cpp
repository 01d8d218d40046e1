/*
 * Draws xorshift32 numbers from a single 32-bit state; uniform and below each take one step of
 * next, so every draw moves the same sequence on.
 */
#include "effects/EffectRandom.hpp"

// Shifts and xors keep a zero state at zero forever, so a seed of 0 is replaced.
EffectRandom::EffectRandom(std::uint32_t seed) : state_(seed != 0 ? seed : DEFAULT_SEED) {}

std::uint32_t EffectRandom::next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float EffectRandom::uniform(float min, float max)
{
    // 24 bits: every value is exact in a float.
    const float unit = static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1u);
    return min + (max - min) * unit;
}

int EffectRandom::below(int count)
{
    if (count <= 0)
        return 0;
    return static_cast<int>(next() % static_cast<std::uint32_t>(count));
}
