#pragma once

#include "objects/PhysicalObject.hpp"

constexpr const char* WINDOW_TEXTURE = "data/images/textures/bricks.jpg";
/// Reach sensors extend this much in total beyond the object, half on each side.
constexpr float SENSOR_MARGIN = 50.0f;

/// A boarded opening: zombies beat the boards down and climb through; the player repairs them.
class Window : public PhysicalObject
{
public:
    Window();

    void setSize(float width, float height);
    float getWidth() const { return width; }
    float getHeight() const { return height; }
    int getType() const override { return OBJECT_TYPE_WINDOW; }

    bool needsRepair() const { return maxHealth > health; }
    void damage(float amount);
    void repair(float amount);
    float getHealth() const { return health; }
    float getMaxHealth() const { return maxHealth; }
    bool isBroken() const { return health <= 0.0f; }

protected:
    void load() override;
    /// Boards fade out with their health.
    void tick() override;
    void draw() override;

private:
    void setBoardsFilter(std::uint16_t mask);

    float width = 100.0f;
    float height = 100.0f;
    float health = 100.0f;
    float maxHealth = 100.0f;
    b2Fixture* boards = nullptr;
};
