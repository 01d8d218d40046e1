#pragma once

#include <cmath>

/// min when value is below it, max when above, else value. NaN (an infinity over an infinity, say) counts
/// as 0, so a fraction that cannot be computed shows as empty rather than poisoning what it sizes.
inline float clamp(float value, float min, float max)
{
    if (value != value)
        value = 0.0f;
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

/// Edges included.
inline bool pointInRect(float x, float y, float left, float top, float right, float bottom)
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

constexpr float PI = 3.14159265f;
constexpr float RADIANS_PER_DEGREE = PI / 180.0f;
/// Pi as the rules take it: every angle of the game (facings, bullet flights) is computed with 3.14159, and
/// recorded runs depend on that rounding.
constexpr double RULES_PI = 3.14159;
constexpr double DEGREES_PER_RADIAN = 180.0 / RULES_PI;

/// Facing in degrees of a sprite drawn pointing up, for a direction (y down) that is not zero in both.
inline float headingDegrees(float dx, float dy)
{
    float angle =
        static_cast<float>(std::atan(static_cast<double>(dx) / static_cast<double>(dy)) * DEGREES_PER_RADIAN);
    if (dy >= 0.0f)
        angle += 180.0f;
    return angle;
}

/// Health as a colour level: 255 at full health down to 0 at none, truncated; NaN counts as none.
inline int healthShade(float health, float maxHealth)
{
    return static_cast<int>(clamp(health / maxHealth * 255.0f, 0.0f, 255.0f));
}
