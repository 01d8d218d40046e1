/*
 * Turns game events into sound cues for an optional sink, each cue placed at the event's world
 * position. Events that carry a SoundId pass it on; the rest use the catalogue's default for the
 * cue. PlayerHears stores the position the player hears from, and FrameEnded passes that position
 * to the sink and clears it. So each frame needs a fresh PlayerHears, or the camera's centre is
 * used. With no sink, plays are dropped but the listener and pause state are still kept.
 */
#include "objects/GameSounds.hpp"

#include "core/Camera.hpp"
#include "core/SoundSink.hpp"

void GameSounds::onGameEvent(const GameEvent& event)
{
    // std::visit needs a handler for every alternative, so the last catch-all lambda takes the
    // kinds that make no sound, such as MessagePosted, PlayerJoined and ObjectRemoved.
    std::visit(
        EventHandlers{
            [this](const ShotFired& e) { play(SoundCue::SHOT, e.sound, e.position); },
            [this](const DryFired& e) { play(SoundCue::DRY_FIRE, e.position); },
            [this](const ReloadStarted& e) { play(SoundCue::RELOAD_START, e.position); },
            [this](const ReloadFinished& e) { play(SoundCue::RELOAD_DONE, e.position); },
            [this](const BulletStopped& e) { play(SoundCue::HIT_WALL, e.position); },
            [this](const ZombieGroaned& e) { play(SoundCue::GROAN, e.sound, e.position); },
            [this](const ZombieHit& e)
            {
                // A body takes bullets without a sound.
                if (!e.alreadyDead)
                    play(SoundCue::HIT_ZOMBIE, e.position);
            },
            [this](const ZombieKilled& e) { play(SoundCue::ZOMBIE_DEATH, e.position); },
            [this](const ZombieStruck& e) { play(SoundCue::ZOMBIE_STRIKE, e.position); },
            [this](const WindowHit& e)
            {
                // Only a zombie's blow is heard, and it plays where the zombie stands, not at the
                // window.
                if (e.byZombie)
                    play(SoundCue::BOARD_HIT, e.struckFrom);
            },
            [this](const WindowBroken& e) { play(SoundCue::BOARD_BREAK, e.position); },
            [this](const WindowRepaired& e) { play(SoundCue::WINDOW_REPAIR, e.position); },
            [this](const DoorOpened& e) { play(SoundCue::DOOR_OPEN, e.position); },
            [this](const Bought& e) {
                // The purchase kind picks between the two cues.
                play(e.what == Bought::What::AMMO ? SoundCue::AMMO_BOUGHT : SoundCue::WEAPON_BOUGHT,
                     e.position);
            },
            [this](const Refused& e) { play(SoundCue::REFUSED, e.position); },
            [this](const WeaponSwitched& e) { play(SoundCue::WEAPON_SWITCH, e.position); },
            [this](const KnifeSwung& e) { play(SoundCue::KNIFE, e.position); },
            [this](const PlayerHurt& e)
            {
                // The last blow is heard as the death; blows to the dead are not heard.
                if (!e.alreadyDead && e.healthLeft > 0.0f)
                    play(SoundCue::PLAYER_HURT, e.position);
            },
            [this](const PlayerDied& e)
            {
                // Only the first death plays; later blows past death raise PlayerDied again with
                // alreadyDead set.
                if (!e.alreadyDead)
                    play(SoundCue::PLAYER_DEATH, e.position);
            },
            [this](const PlayerHears& e)
            {
                // When several arrive in one frame, the last one wins.
                listener_ = e.position;
                listenerSet_ = true;
            },
            [this](const RoundStarted& e) { play(SoundCue::ROUND_START, e.position); },
            [this](const FrameEnded&) { endFrame(); },
            [](const auto&) {},
        },
        event);
}

void GameSounds::play(SoundCue cue, SoundId sound, sf::Vector2f at)
{
    if (sink_)
        sink_->play(SoundEvent{cue, sound, at});
}

void GameSounds::endFrame()
{
    // The flag is cleared after use so a position from an earlier frame is never reused.
    const sf::Vector2f listener = listenerSet_ ? listener_ : Camera::instance()->getCenter();
    listenerSet_ = false;
    if (sink_)
        sink_->endFrame(listener);
}

void GameSounds::setPaused(bool paused)
{
    // Kept even without a sink, so isPaused still reports it.
    paused_ = paused;
    if (sink_)
        sink_->setPaused(paused);
}

void GameSounds::setAmbient(bool on)
{
    if (sink_)
        sink_->setAmbient(on);
}
