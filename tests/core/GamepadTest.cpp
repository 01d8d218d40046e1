/*
 * Checks Gamepad::stick, which turns raw stick axes into a push vector of at most length one, with
 * a round dead zone.
 */
#include "core/Gamepad.hpp"

#include <gtest/gtest.h>

#include <cmath>

TEST(GamepadTest, StickPushIsZeroInsideTheDeadZoneAndRisesEvenlyToOneAtFullDeflection)
{
    struct Case
    {
        float x, y;
        sf::Vector2f push;
        const char* what;
    };
    // Dead zone: a quarter of the travel, measured from the centre in any direction.
    const Case cases[] = {
        {0, 0, {0, 0}, "at rest"},
        {25, 0, {0, 0}, "on the dead zone's edge"},
        {-15, 15, {0, 0}, "inside it, diagonally (21 from the centre)"},
        {20, -20, {0.030964f, -0.030964f}, "just outside it, diagonally (28.3 from the centre)"},
        {62.5f, 0, {0.5f, 0}, "halfway from the edge to full"},
        {0, -100, {0, -1}, "full up"},
        {-100, 0, {-1, 0}, "full left"},
        {70.710678f, 70.710678f, {0.707107f, 0.707107f}, "full diagonal"},
        {100, 100, {0.707107f, 0.707107f}, "a square pad's corner reads as full, not more"},
        {0, 40, {0, 0.2f}, "a little down"},
    };
    for (const Case& c : cases)
    {
        // The cases fit a length of (r - 25) / 75, capped at 1, along the stick's direction. For
        // example, 62.5 gives 0.5, and (20, -20) has r = 28.28, giving 0.0438, which is 0.031 on
        // each axis.
        const sf::Vector2f push = Gamepad::stick(c.x, c.y);
        EXPECT_NEAR(push.x, c.push.x, 1e-4f) << c.what;
        EXPECT_NEAR(push.y, c.push.y, 1e-4f) << c.what;
        // No reading may push beyond length one, not even a square pad's corner at distance 141.
        EXPECT_LE(std::hypot(push.x, push.y), 1.0f + 1e-6f) << c.what;
    }
}
