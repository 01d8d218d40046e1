#include "core/RandomStream.hpp"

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
