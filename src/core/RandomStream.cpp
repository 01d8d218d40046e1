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
