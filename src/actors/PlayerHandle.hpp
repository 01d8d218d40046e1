#pragma once

#include <memory>

class Player;

/// A reference to a player that reads null once the player has left its scene, so a bullet
/// still in flight never credits a deleted player.
class PlayerHandle
{
public:
    PlayerHandle() = default;
    explicit PlayerHandle(std::shared_ptr<Player*> slot) : slot_(std::move(slot)) {}

    Player* get() const { return slot_ ? *slot_ : nullptr; }

private:
    std::shared_ptr<Player*> slot_;
};
