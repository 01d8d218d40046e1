/*
 * Clamps before the cast, so products outside 0..255 never wrap the byte.
 */
#include "hud/ScaledAlpha.hpp"

#include "core/MathUtil.hpp"

sf::Uint8 scaledAlpha(float fullAlpha, float factor)
{
    return static_cast<sf::Uint8>(clamp(fullAlpha * factor, 0.0f, 255.0f));
}
