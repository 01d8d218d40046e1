/*
 * One process-wide mt19937 serves the game's draws, seeded on first use from random_device unless
 * a seed is given first; the start seed is kept for randomSeed.
 */
#include "core/Random.hpp"

#include <random>

namespace
{
std::uint32_t& startSeed()
{
    static std::uint32_t seed = std::random_device{}();
    return seed;
}

std::mt19937& engine()
{
    static std::mt19937 generator{startSeed()};
    return generator;
}
} // namespace

float randomFloat(float min, float max)
{
    std::mt19937& e = engine();
    // Divide by max() rather than max()+1 so that both ends can come up.
    return min + (max - min) * (static_cast<float>(e()) / static_cast<float>(std::mt19937::max()));
}

int randomInt(int min, int max)
{
    if (max <= min)
        return min;
    return std::uniform_int_distribution<int>(min, max)(engine());
}

void seedRandomForTests(std::uint32_t seed)
{
    // Both are set, so randomSeed reports this seed and the engine restarts from it even after
    // earlier draws.
    startSeed() = seed;
    engine().seed(seed);
}

std::uint32_t randomSeed() { return startSeed(); }
