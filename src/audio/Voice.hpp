#pragma once

#include "core/SoundCatalogue.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>

/// One playing channel: an SFML sound bound for good to one sound's buffer, and what the pool knows of it.
struct Voice
{
    sf::Sound sound;
    SoundId id = 0;
    /// Counted by the pool, so that the oldest can be told.
    std::uint64_t startedAt = 0;
    /// The cue's loudness with the boost of repeats in its frame, before distance and volumes.
    float gain = 1.0f;
    sf::Vector2f position{0.0f, 0.0f};
    bool placed = true;
    /// Last loudness set, 0 to 1 before the master volume: what "quietest" means.
    float loudness = 0.0f;
    /// Last side set, -1 (left) to 1 (right); kept here, as asking OpenAL costs a call each time.
    float pan = 0.0f;
    /// The buffer's length, and when (on the player's clock, in seconds) the sound should have ended: OpenAL
    /// is asked whether it has only from then on.
    float seconds = 0.0f;
    double endsAt = 0.0;
    /// Listed as playing (or paused) by the pool.
    bool active = false;
};
