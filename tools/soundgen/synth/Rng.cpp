/*
 * Advances a 64-bit state by a fixed step and mixes its bits into each output.
 */
#include "synth/Rng.hpp"

namespace soundgen
{

std::uint64_t Rng::next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 24 bits fit a float's mantissa exactly, so the result never rounds up to 1.
float Rng::uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }

} // namespace soundgen
