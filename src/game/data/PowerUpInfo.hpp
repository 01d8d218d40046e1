#pragma once

#include <cstdint>
#include <string>

constexpr const char* POWER_UPS_FILE = "data/xml/powerups.xml";

/// When zombies drop power-ups.
struct DropRules
{
    int maxPerRound = 4;
    /// Points earned between two drops that come for the points alone; 0 for none.
    std::int64_t pointsStep = 2000;
    /// Chance of a drop at any kill besides, 0 to 1.
    float chancePerKill = 0.02f;
};

/// The power-ups' numbers (full rules), as the power-up file gives them.
struct PowerUpInfo
{
    DropRules drops;
    /// Seconds a drop lies before it vanishes, and the last of them in which it blinks.
    float lifetime = 26.0f;
    float blinkTime = 5.0f;
    float instaKillTime = 30.0f;
    float doublePointsTime = 30.0f;
    std::int32_t nukePoints = 400;
    std::int32_t carpenterPoints = 200;

    /// Reads the file; an element left out keeps its default. Throws "Could not load power-up data: PATH" for
    /// a file that cannot be read, a number that is not finite, or one out of its range.
    static PowerUpInfo load(const std::string& path);
};
