#include "core/Gamepad.hpp"

#include <algorithm>
#include <cmath>

sf::Vector2f Gamepad::stick(float x, float y)
{
    // Radial: a diagonal push is not cut short the way two separate axis dead zones would cut it.
    const float deflection = std::hypot(x, y) / AXIS_RANGE;
    if (!(deflection > DEAD_ZONE))
        return {0.0f, 0.0f};
    const float push = std::min((deflection - DEAD_ZONE) / (1.0f - DEAD_ZONE), 1.0f);
    const float toUnit = push / (deflection * AXIS_RANGE);
    return {x * toUnit, y * toUnit};
}
