/*
 * Checks SoundPlacement::of for sources around a listener fixed at (1000, 1000), covering the gain
 * that fades with distance and the pan that follows only the horizontal offset.
 */
#include "audio/SoundPlacement.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(SoundPlacementTest, DistanceSoftensAndTheSideIsTheSourcesXAlone)
{
    struct Case
    {
        const char* where;
        sf::Vector2f source;
        float gain;
        float pan;
    };
    // A NaN coordinate marks a position that cannot be placed, and the case expects silence with a
    // centred pan rather than NaN results.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The listener stands at (1000, 1000); the world's y grows downwards on screen.
    const Case cases[] = {
        {"on the listener", {1000.0f, 1000.0f}, 1.0f, 0.0f},
        {"near, to the right", {1100.0f, 1000.0f}, 1.0f, 0.2f},
        {"twice the full distance to the west", {700.0f, 1000.0f}, 0.5f, -0.6f},
        {"straight up the screen", {1000.0f, 400.0f}, 0.25f, 0.0f},
        {"straight down the screen", {1000.0f, 1600.0f}, 0.25f, 0.0f},
        {"far to the east", {2000.0f, 1000.0f}, 0.15f, 1.0f},
        {"far to the west", {100.0f, 1000.0f}, 1.0f / 6.0f, -1.0f},
        {"beyond hearing", {1000.0f + AUDIBLE_DISTANCE, 1000.0f}, 0.0f, 0.0f},
        {"nowhere", {nan, 1000.0f}, 0.0f, 0.0f},
    };
    // Within hearing, the expected values fit a gain of min(1, 150 / distance) and a pan of the x
    // offset over 500, clamped to [-1, 1]. For example, 300 to the west gives 0.5 and -0.6, and
    // 100 to the right gives 1.5, capped to 1, with a pan of 0.2.
    for (const Case& c : cases)
    {
        const SoundPlacement placement = SoundPlacement::of({1000.0f, 1000.0f}, c.source);
        EXPECT_NEAR(placement.gain, c.gain, 1e-5f) << c.where;
        EXPECT_NEAR(placement.pan, c.pan, 1e-5f) << c.where;
    }
}
