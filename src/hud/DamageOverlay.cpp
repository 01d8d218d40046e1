#include "hud/DamageOverlay.hpp"

#include "core/Letterbox.hpp"
#include "core/RenderWindowUser.hpp"
#include "hud/ScaledAlpha.hpp"
#include "objects/DrawDepth.hpp"

#include <SFML/Graphics/RectangleShape.hpp>

DamageOverlay::DamageOverlay() : Object("") {}

sf::Uint8 DamageOverlay::getAlpha() const { return scaledAlpha(255.0f, intensity_); }

void DamageOverlay::load() { setDepth(DrawDepth::DAMAGE_OVERLAY); }

void DamageOverlay::tick()
{
    intensity_ -= OVERLAY_DECAY_STEP;
    if (intensity_ < 0.0f)
        intensity_ = 0.0f;
}

void DamageOverlay::draw()
{
    // A clear tint changes no pixel; blending a whole window of it costs a software renderer dearly.
    if (getAlpha() == 0)
        return;
    sf::RectangleShape tint(sf::Vector2f(SCREEN_WIDTH, SCREEN_HEIGHT));
    tint.setFillColor(sf::Color(255, 0, 0, getAlpha()));
    RenderWindowUser::instance()->drawInScreenSpace(&tint);
}
