/*
 * A 64-bit linear congruential state with a permuted 32-bit output. The constructor steps the
 * state once, adds the seed and steps again; uniform, range and below all draw from next.
 */
#include "kit/Pcg32.hpp"

namespace assetgen
{

namespace
{
constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint64_t INCREMENT = 1442695040888963407ULL;
constexpr float TWO_POW_MINUS_24 = 1.0f / 16777216.0f;
} // namespace

Pcg32::Pcg32(std::uint64_t seed) : state_(0)
{
    next();
    state_ += seed;
    next();
}

std::uint32_t Pcg32::next()
{
    const std::uint64_t old = state_;
    state_ = old * MULTIPLIER + INCREMENT;
    // Output comes from the old state: an xorshift, then a rotate by its top five bits.
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Masking with 31 keeps the left shift below 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float Pcg32::uniform()
{
    return (next() >> 8) * TWO_POW_MINUS_24;
}

float Pcg32::range(float lo, float hi)
{
    return lo + (hi - lo) * uniform();
}

int Pcg32::below(int n)
{
    // Takes next() modulo n.
    return static_cast<int>(next() % static_cast<std::uint32_t>(n));
}

} // namespace assetgen
