#pragma once

#include "core/SoundCatalogue.hpp"
#include "core/SoundCue.hpp"

#include <SFML/System/Vector2.hpp>

/// One sound the game logic asks for: what happened, the file to play and where in the world.
struct SoundEvent
{
    SoundCue cue = SoundCue::SHOT;
    SoundId sound = 0;
    sf::Vector2f position{0.0f, 0.0f};
};
