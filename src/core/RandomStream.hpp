#pragma once

#include <cstdint>
#include <random>

/// A seeded generator of its own, for rules that must not shift the game's main random sequence (drops):
/// the engine's output is fixed by the standard and the ranges are cut here, so every build draws alike.
class RandomStream
{
public:
    explicit RandomStream(std::uint32_t seed) : engine_(seed) {}

    /// Uniform in [0, count); 0 when count is below 1.
    int below(int count);
    /// Uniform in [0, 1).
    float unit();

private:
    std::mt19937 engine_;
};
