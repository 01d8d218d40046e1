#pragma once

#include <cstdint>
#include <random>

/// A generator of its own, of the same portable kind as the game's (mt19937, turned into numbers by our own
/// arithmetic, never a library distribution): what draws from it never shifts the game's draws.
class RandomStream
{
public:
    /// The stream's own number keeps two streams from one seed apart.
    RandomStream(std::uint32_t seed, std::uint32_t stream);

    /// Uniform in [min, max], both ends included.
    float uniform(float min, float max);
    /// Uniform in [-half, half].
    float centred(float half) { return uniform(-half, half); }
    /// Uniform in [0, count); 0 when count is below 1.
    int below(int count);
    /// Uniform in [0, 1).
    float unit();

private:
    std::mt19937 engine_;
};
