#pragma once

#include "objects/GameEventListener.hpp"

#include <SFML/System/Vector2.hpp>

class SoundSink;

/// Hears a scene's game events and turns each into the sound it makes for a sink: the audio layer in the
/// game, a recorder in tests and tools, or none (every event dropped); the game plays the same either way.
class GameSounds : public GameEventListener
{
public:
    /// Borrowed; may be null.
    explicit GameSounds(SoundSink* sink = nullptr) : sink_(sink) {}

    void onGameEvent(const GameEvent& event) override;

    /// The pause: effects fall silent, the ambient loop dims.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    /// The game scene's ambient loop.
    void setAmbient(bool on);
    SoundSink* getSink() const { return sink_; }

private:
    void play(SoundCue cue, SoundId sound, sf::Vector2f at);
    void play(SoundCue cue, sf::Vector2f at) { play(cue, SoundCatalogue::defaultFor(cue), at); }
    /// Where the player heard from this frame, else the camera's centre.
    void endFrame();

    SoundSink* sink_ = nullptr;
    sf::Vector2f listener_{0.0f, 0.0f};
    bool listenerSet_ = false;
    bool paused_ = false;
};
