/*
 * Keeps a shake amplitude that hits raise and each frame lowers, and a whole-pixel offset drawn
 * anew from it on every step.
 */
#include "effects/ScreenShake.hpp"

#include "effects/EffectRandom.hpp"

#include <algorithm>
#include <cmath>

void ScreenShake::kick(float damage)
{
    // For example, 10 damage adds 2 pixels. Negative damage adds nothing, and the total stops at
    // 8.
    amplitude_ = std::min(MAX_PIXELS, amplitude_ + std::max(0.0f, damage) * PIXELS_PER_DAMAGE);
}

void ScreenShake::step(EffectRandom& random)
{
    if (amplitude_ <= 0.0f)
    {
        offset_ = {};
        return;
    }
    offset_ = {std::round(random.centred(amplitude_)), std::round(random.centred(amplitude_))};
    amplitude_ = std::max(0.0f, amplitude_ - DECAY_PER_FRAME);
}

void ScreenShake::clear()
{
    amplitude_ = 0.0f;
    offset_ = {};
}
