#pragma once

#include "objects/Object.hpp"

#include <string>

/// Where the director lets zombies in; invisible.
class ZombieSpawnPoint : public Object
{
public:
    ZombieSpawnPoint();

    /// A new zombie of that kind here, scaled by the multiplier; throws for an undefined kind.
    void spawn(const std::string& zombieName, float strengthMultiplier);
};
