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
    /// Listed as playing (or paused) by the pool.
    bool active = false;
};
