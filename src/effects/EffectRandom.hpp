#pragma once

#include <cstdint>

/// The effects' own random numbers (xorshift32), apart from the game's generator: what the effects draw
/// must never change what the game does.
class EffectRandom
{
public:
    static constexpr std::uint32_t DEFAULT_SEED = 0x2545F491u;

    explicit EffectRandom(std::uint32_t seed = DEFAULT_SEED);

    /// Uniform in [min, max].
    float uniform(float min, float max);
    /// Uniform in [-half, half].
    float centred(float half) { return uniform(-half, half); }
    /// Uniform integer in [0, count); 0 when count is not positive.
    int below(int count);

private:
    std::uint32_t next();

    std::uint32_t state_;
};
