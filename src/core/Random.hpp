#pragma once

#include <cstdint>

/// Uniform float in [min, max], both ends included.
float randomFloat(float min, float max);

/// Uniform integer in [min, max], both ends included; min when max < min.
int randomInt(int min, int max);

/// Tests, tools and a seeded, recorded or watched game seed; otherwise the game runs from a seed chosen at
/// start-up.
void seedRandomForTests(std::uint32_t seed);

/// The seed the game's generator started from: the one given, else the one chosen at start-up. Other streams
/// (a bot's hand) derive theirs from it, so a seeded run repeats whole.
std::uint32_t randomSeed();
