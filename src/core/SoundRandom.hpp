#pragma once

#include <cstdint>

// Sound's own generator: groan intervals never draw from the game's, so a run plays the same game
// whether anything listens or not.

/// Uniform float in [min, max].
float soundRandomFloat(float min, float max);

/// Only tests seed; the game runs from a seed chosen at start-up.
void seedSoundRandomForTests(std::uint32_t seed);
