/*
 * Gives the scene one object per effects depth, all four sharing one Effects. load sets the
 * object's draw depth from its part, and draw sends the frame to the matching call: start the
 * shake, draw the ground, draw the air or end the shake.
 */
#include "effects/EffectsLayer.hpp"

#include "effects/Effects.hpp"
#include "objects/DrawDepth.hpp"

EffectsLayer::EffectsLayer(std::shared_ptr<Effects> effects, Part part)
    : Object("effects"), effects_(std::move(effects)), part_(part)
{
}

void EffectsLayer::load()
{
    switch (part_)
    {
    case Part::SHAKE:
        setDepth(DrawDepth::VIEW_SHAKE);
        break;
    case Part::GROUND:
        setDepth(DrawDepth::GROUND_EFFECTS);
        break;
    case Part::AIR:
        setDepth(DrawDepth::AIR_EFFECTS);
        break;
    case Part::SHAKE_END:
        setDepth(DrawDepth::VIEW_SHAKE_END);
        break;
    }
}

void EffectsLayer::tick()
{
    // Only the SHAKE layer steps, so the effects move once per frame however many layers there
    // are.
    if (part_ == Part::SHAKE)
        effects_->step();
}

void EffectsLayer::draw()
{
    switch (part_)
    {
    case Part::SHAKE:
        effects_->beginShake();
        break;
    case Part::GROUND:
        effects_->drawGround();
        break;
    case Part::AIR:
        effects_->drawAir();
        break;
    case Part::SHAKE_END:
        effects_->endShake();
        break;
    }
}
