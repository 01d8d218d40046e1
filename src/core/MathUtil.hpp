#pragma once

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

/// Degrees per radian with pi taken as 3.14159, as every angle of the game is computed.
constexpr double DEGREES_PER_RADIAN = 180.0 / 3.14159;
