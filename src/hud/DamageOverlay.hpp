#pragma once

#include "objects/Object.hpp"

constexpr float OVERLAY_DECAY_STEP = 0.01f;

/// Tints the window red after the player is hurt, fading by a fixed step per update.
class DamageOverlay : public Object
{
public:
    DamageOverlay();

    void setIntensity(float value) { intensity_ = value; }
    float getIntensity() const { return intensity_; }
    /// Alpha of the tint; intensities above 1 draw as 1.
    sf::Uint8 getAlpha() const;

protected:
    void load() override;
    void tick() override;
    void draw() override;

private:
    float intensity_ = 0.0f;
};
