/*
 * Forwards the logic's sound calls to the plugged-in sink, if any, and settles each frame's
 * listener before handing it on.
 */
#include "core/SoundEvents.hpp"

#include "core/Camera.hpp"
#include "core/SoundSink.hpp"

void SoundEvents::raise(SoundCue cue, SoundId sound, sf::Vector2f at)
{
    if (sink_)
        sink_->play(SoundEvent{cue, sound, at});
}

void SoundEvents::setListener(sf::Vector2f at)
{
    listener_ = at;
    listenerSet_ = true;
}

void SoundEvents::endFrame()
{
    // A listener set this frame wins; clearing the flag makes the next frame use the camera unless
    // it is set again.
    const sf::Vector2f listener = listenerSet_ ? listener_ : Camera::instance()->getCenter();
    listenerSet_ = false;
    if (sink_)
        sink_->endFrame(listener);
}

void SoundEvents::setPaused(bool paused)
{
    paused_ = paused;
    if (sink_)
        sink_->setPaused(paused);
}

void SoundEvents::setAmbient(bool on)
{
    if (sink_)
        sink_->setAmbient(on);
}
