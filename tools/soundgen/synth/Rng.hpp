#pragma once

#include <cstdint>

namespace soundgen
{

// Small seeded generator (SplitMix64); each sound owns one, so editing one sound leaves the others unchanged.
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // In [0, 1).
    float uniform();
    // In [-1, 1).
    float bipolar() { return 2.0f * uniform() - 1.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

} // namespace soundgen
