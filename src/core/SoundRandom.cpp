/*
 * Keeps one Mersenne Twister, seeded once from the device, for sound draws only.
 */
#include "core/SoundRandom.hpp"

#include <random>

namespace
{
std::mt19937& engine()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
} // namespace

float soundRandomFloat(float min, float max)
{
    std::mt19937& e = engine();
    // Dividing by the engine's maximum gives 0 to 1 inclusive, so max itself can come out.
    return min + (max - min) * (static_cast<float>(e()) / static_cast<float>(std::mt19937::max()));
}

void seedSoundRandomForTests(std::uint32_t seed) { engine().seed(seed); }
