#pragma once

#include <SFML/System/Vector2.hpp>

/// Nearer than this a sound is at full loudness (world units, 100 to the metre).
constexpr float FULL_LOUDNESS_DISTANCE = 150.0f;
/// Farther than this a sound is not heard at all: about two screens.
constexpr float AUDIBLE_DISTANCE = 1600.0f;
/// A sound this far to one side is wholly in that side's channel.
constexpr float FULL_PAN_DISTANCE = 500.0f;

/// How a sound from a place in the world reaches the listener: its loudness after distance, 0 to 1, and
/// its side, -1 (left) to 1 (right). The world's y grows downwards on screen; only x decides the side.
struct SoundPlacement
{
    float gain = 1.0f;
    float pan = 0.0f;

    /// Inverse distance from FULL_LOUDNESS_DISTANCE on, silent from AUDIBLE_DISTANCE.
    static SoundPlacement of(sf::Vector2f listener, sf::Vector2f source);
    /// A sound from everywhere: full loudness, centred.
    static SoundPlacement everywhere() { return {}; }
};
