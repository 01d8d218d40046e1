#include "audio/SoundPlacement.hpp"

#include <algorithm>
#include <cmath>

SoundPlacement SoundPlacement::of(sf::Vector2f listener, sf::Vector2f source)
{
    const float dx = source.x - listener.x;
    const float dy = source.y - listener.y;
    const float distance = std::hypot(dx, dy);
    SoundPlacement placement;
    // Non-finite positions (a body flung out of the world) are simply not heard.
    if (!(distance < AUDIBLE_DISTANCE))
    {
        placement.gain = 0.0f;
        return placement;
    }
    placement.gain = FULL_LOUDNESS_DISTANCE / std::max(distance, FULL_LOUDNESS_DISTANCE);
    placement.pan = std::clamp(dx / FULL_PAN_DISTANCE, -1.0f, 1.0f);
    return placement;
}
