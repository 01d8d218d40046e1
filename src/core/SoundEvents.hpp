#pragma once

#include "core/Singleton.hpp"
#include "core/SoundEvent.hpp"

#include <SFML/System/Vector2.hpp>

class SoundSink;

/// Where the game logic raises sounds. It knows nothing of devices: the program plugs in a sink (the
/// audio layer in the game, a recorder in tests and tools) or none, and the game plays the same either way.
class SoundEvents : public Singleton<SoundEvents>
{
public:
    /// Borrowed; null drops every event.
    void setSink(SoundSink* sink) { sink_ = sink; }
    SoundSink* getSink() const { return sink_; }

    /// The cue's own sound at a place in the world.
    void raise(SoundCue cue, sf::Vector2f at) { raise(cue, SoundCatalogue::defaultFor(cue), at); }
    /// A sound the data chose for the cue (a weapon's shot, a kind's groan).
    void raise(SoundCue cue, SoundId sound, sf::Vector2f at);

    /// The player hears from here this frame; without it the camera's centre is used.
    void setListener(sf::Vector2f at);
    /// Once per frame after the update (the application's frame loop).
    void endFrame();

    /// The pause: effects fall silent, the ambient loop dims. For the pause screen to call.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    /// The game scene's ambient loop.
    void setAmbient(bool on);

private:
    friend class Singleton<SoundEvents>;
    SoundEvents() = default;

    SoundSink* sink_ = nullptr;
    sf::Vector2f listener_{0.0f, 0.0f};
    bool listenerSet_ = false;
    bool paused_ = false;
};
