#pragma once

#include <SFML/System/Vector2.hpp>

class EffectRandom;

/// A small jolt of the view when the player is hurt, dying away within a fraction of a second. Offsets are
/// whole pixels, so the world keeps its crisp edges while it shakes.
class ScreenShake
{
public:
    static constexpr float MAX_PIXELS = 8.0f;
    /// Pixels of amplitude per point of damage.
    static constexpr float PIXELS_PER_DAMAGE = 0.2f;
    static constexpr float DECAY_PER_FRAME = 0.35f;

    void kick(float damage);
    /// One frame on: a new offset within the amplitude, which dies away.
    void step(EffectRandom& random);
    void clear();
    float amplitude() const { return amplitude_; }
    sf::Vector2f offset() const { return offset_; }

private:
    float amplitude_ = 0.0f;
    sf::Vector2f offset_;
};
