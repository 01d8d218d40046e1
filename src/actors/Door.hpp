#pragma once

#include "objects/PhysicalObject.hpp"

#include <SFML/Graphics/Rect.hpp>

#include <cstdint>
#include <optional>

constexpr const char* DOOR_IMAGE = "data/images/objects/door.png";
constexpr std::int32_t DEFAULT_DOOR_COST = 1000;

/// Closes off part of the building until bought; takes its cells out of the navigation grid as it goes.
class Door : public PhysicalObject
{
public:
    Door();

    /// Before the door is added; the body and its reach sensor are built from it at load.
    void setSize(float width, float height);
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    /// Blocks this rectangle of the navigation grid until the door goes; the same rectangle is given back
    /// then (the body's position comes back through the physics engine's single precision).
    void blockNavigation(float x, float y, float w, float h);
    void setCost(std::int32_t value) { cost_ = value; }
    std::int32_t getCost() const { return cost_; }
    int getType() const override { return OBJECT_TYPE_DOOR; }
    void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact) override;

protected:
    void load() override;
    /// Gives the doorway back to the navigation grid.
    void unload() override;

private:
    std::int32_t cost_ = DEFAULT_DOOR_COST;
    float width_ = 100.0f;
    float height_ = 100.0f;
    std::optional<sf::FloatRect> blocked_;
};
