#pragma once

#include <cstdint>
#include <random>

/// The game's one kind of random numbers: the Mersenne twister, whose sequence the language fixes for every
/// platform, with our own mapping to ranges (the standard library's distributions differ between
/// implementations, and games played together must draw alike). Each purpose has its own instance, so
/// that drawing for one never shifts another.
class Random
{
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    void seed(std::uint32_t seed) { engine_.seed(seed); }
    /// The next raw 32 bits.
    std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }
    /// Uniform in [min, max], both ends included.
    float uniformFloat(float min, float max);
    /// Uniform in [min, max], both ends included; min when max < min.
    int uniformInt(int min, int max);

private:
    std::mt19937 engine_;
};

/// The rules' stream: spawns, bullet spread, what a round draws.
Random& gameRandom();
/// The sounds' stream (groan intervals): whatever listens, the game draws the same.
Random& soundRandom();

/// The game's stream, as the rules use it.
inline float randomFloat(float min, float max)
{
    return gameRandom().uniformFloat(min, max);
}
inline int randomInt(int min, int max)
{
    return gameRandom().uniformInt(min, max);
}

/// Tests, tools and a seeded, recorded or watched game seed; otherwise the game runs from a seed chosen at
/// start-up.
void seedRandomForTests(std::uint32_t seed);

/// The seed the game's generator started from: the one given, else the one chosen at start-up. Other streams
/// (a bot's hand) derive theirs from it, so a seeded run repeats whole.
std::uint32_t randomSeed();
