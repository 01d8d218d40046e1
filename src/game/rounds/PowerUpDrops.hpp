#pragma once

#include "core/RandomStream.hpp"
#include "game/data/PowerUpInfo.hpp"

#include <cstdint>
#include <optional>
#include <vector>

enum class PowerUpKind
{
    MAX_AMMO,
    INSTA_KILL,
    DOUBLE_POINTS,
    NUKE,
    CARPENTER,
    COUNT
};

/// Full rules: decides at each kill whether a power-up drops and which. Kinds come from a shuffled bag
/// holding each once, refilled when empty, so every kind comes round; a carpenter waits in the bag while
/// every window is whole. At most maxPerRound drops a round.
class PowerUpDrops
{
public:
    PowerUpDrops(const DropRules& rules, std::uint32_t seed);

    /// A new round: drops may come again.
    void startRound() { droppedThisRound_ = 0; }
    /// After a kill, with the points the player has earned this game and whether any window is down.
    std::optional<PowerUpKind> onKill(std::int64_t pointsEarned, bool windowsDown);
    int droppedThisRound() const { return droppedThisRound_; }

private:
    PowerUpKind draw(bool windowsDown);
    void refill();

    DropRules rules_;
    RandomStream random_;
    std::vector<PowerUpKind> bag_;
    std::int64_t nextThreshold_;
    int droppedThisRound_ = 0;
};
