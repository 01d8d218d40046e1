#pragma once

#include "core/SoundEvent.hpp"

#include <SFML/System/Vector2.hpp>

/// Whatever hears the game's sound events: the audio layer plays them, a recorder keeps them for tests
/// and tools. Called on the game thread only.
class SoundSink
{
public:
    virtual ~SoundSink() = default;

    /// During the frame, as the logic raises it; must not block.
    virtual void play(const SoundEvent& event) = 0;
    /// After the frame's update, with where the listener stands.
    virtual void endFrame(sf::Vector2f listener) = 0;
    /// The game is paused or resumes.
    virtual void setPaused(bool paused) = 0;
    /// The game scene starts or ends: the ambient loop plays between.
    virtual void setAmbient(bool on) = 0;
};
