#pragma once

#include "core/SoundCatalogue.hpp"

#include <cstdint>
#include <string>

/// One zombie kind as the definitions file gives it.
struct ZombieInfo
{
    std::string name;
    float health = 0.0f;
    float speed = 0.0f;
    std::int32_t pointsForKill = 0;
    std::int32_t pointsForHit = 0;
    std::string image;
    /// The data's groanSound, else the common groan.
    SoundId groanSound = SoundCatalogue::defaultFor(SoundCue::GROAN);
};
