#pragma once

#include "objects/GameEventListener.hpp"

class DamageOverlay;
class Scene;

/// What the HUD shows of the player's own events: the damage overlay (from the player's arrival), the
/// game-over notice at each lethal blow, and the message line for prompts.
class PlayerNotices : public GameEventListener
{
public:
    /// Borrows the scene, whose events it hears until it is destroyed or the scene goes.
    explicit PlayerNotices(Scene& scene);
    ~PlayerNotices() override;
    PlayerNotices(const PlayerNotices&) = delete;
    PlayerNotices& operator=(const PlayerNotices&) = delete;

    void onGameEvent(const GameEvent& event) override;

private:
    Scene& scene_;
    DamageOverlay* overlay_ = nullptr;
};
