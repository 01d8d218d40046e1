#pragma once

#include "objects/Object.hpp"

#include <cstdint>
#include <string>

/// Where the director lets zombies in; invisible.
class ZombieSpawnPoint : public Object
{
public:
    ZombieSpawnPoint();

    /// A new zombie of that kind here, scaled by the multiplier; throws for an undefined kind.
    void spawn(const std::string& zombieName, float strengthMultiplier);
    /// Zombies let in here so far this game.
    std::int64_t getSpawnCount() const { return spawnCount_; }

private:
    std::int64_t spawnCount_ = 0;
};
