#include "core/Random.hpp"

#include <limits>

namespace
{
std::uint32_t& startSeed()
{
    static std::uint32_t seed = std::random_device{}();
    return seed;
}
} // namespace

float Random::uniformFloat(float min, float max)
{
    // Divide by the largest draw rather than one more, so that both ends can come up.
    return min + (max - min) * (static_cast<float>(next()) /
                                static_cast<float>(std::numeric_limits<std::uint32_t>::max()));
}

int Random::uniformInt(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    if (span == std::numeric_limits<std::uint32_t>::max())
        return static_cast<int>(static_cast<std::uint32_t>(min) + next());
    // Multiply and keep the high half, drawing again in the few cases that would favour some values
    // (Lemire's method): exact, and with one draw almost always.
    const std::uint32_t range = span + 1;
    std::uint64_t product = static_cast<std::uint64_t>(next()) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range)
    {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold)
        {
            product = static_cast<std::uint64_t>(next()) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(product >> 32));
}

Random& gameRandom()
{
    static Random stream{startSeed()};
    return stream;
}

Random& soundRandom()
{
    static Random stream{std::random_device{}()};
    return stream;
}

void seedRandomForTests(std::uint32_t seed)
{
    startSeed() = seed;
    gameRandom().seed(seed);
}

std::uint32_t randomSeed() { return startSeed(); }
