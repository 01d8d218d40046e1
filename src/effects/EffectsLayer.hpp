#pragma once

#include "objects/Object.hpp"

#include <memory>

class Effects;

/// One depth at which the effects draw; the scene owns these, and they share the effects.
class EffectsLayer : public Object
{
public:
    enum class Part
    {
        /// First of all: steps the effects each frame and starts the screen shake.
        SHAKE,
        /// On the floor, under everything that stands on it.
        GROUND,
        /// Over the player and the zombies.
        AIR,
        /// After the world: ends the screen shake.
        SHAKE_END,
    };

    EffectsLayer(std::shared_ptr<Effects> effects, Part part);

    Part getPart() const { return part_; }
    const Effects& getEffects() const { return *effects_; }

protected:
    void load() override;
    void tick() override;
    void draw() override;

private:
    std::shared_ptr<Effects> effects_;
    Part part_;
};
