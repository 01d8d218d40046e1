#include "core/RandomStream.hpp"

namespace
{
/// Spreads neighbouring seeds and stream numbers far apart (a 32-bit finaliser).
std::uint32_t mix(std::uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    value ^= value >> 16;
    return value;
}
} // namespace

RandomStream::RandomStream(std::uint32_t seed, std::uint32_t stream) : engine_(mix(seed ^ mix(stream))) {}

float RandomStream::uniform(float min, float max)
{
    return min + (max - min) * (static_cast<float>(engine_()) / static_cast<float>(std::mt19937::max()));
}

int RandomStream::below(int count)
{
    if (count <= 1)
        return 0;
    // Rejection keeps every value equally likely: the top partial span of the engine's range is redrawn.
    const std::uint32_t span = static_cast<std::uint32_t>(count);
    const std::uint32_t limit = static_cast<std::uint32_t>(std::mt19937::max()) / span * span;
    std::uint32_t value = static_cast<std::uint32_t>(engine_());
    while (value >= limit)
        value = static_cast<std::uint32_t>(engine_());
    return static_cast<int>(value % span);
}

float RandomStream::unit()
{
    // 24 bits: every value a float holds exactly, never 1.
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
}
