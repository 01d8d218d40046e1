#pragma once

/// min when value is below it, max when above, else value.
inline float clamp(float value, float min, float max)
{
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
