#pragma once

#include "objects/GameEvent.hpp"
#include "objects/PhysicalObject.hpp"

#include <SFML/Graphics/Rect.hpp>

constexpr const char* WINDOW_TEXTURE = "data/images/textures/bricks.jpg";

/// A boarded opening: zombies beat the boards down and climb through; the player repairs them.
class Window : public PhysicalObject
{
public:
    Window();

    /// Before the window is added; the body is built from it at load.
    void setSize(float width, float height);
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    int getType() const override { return OBJECT_TYPE_WINDOW; }

    bool needsRepair() const { return maxHealth_ > health_; }
    /// Health falls to no lower than zero; at zero the boards stop only the player.
    void damage(float amount);
    /// A zombie's blow from where it stands: heard there.
    void damage(float amount, sf::Vector2f struckFrom);
    /// Health rises to no higher than the maximum; boards repaired from zero stop zombies again.
    void repair(float amount, PlayerSlot by = 0);
    float getHealth() const { return health_; }
    float getMaxHealth() const { return maxHealth_; }
    bool isBroken() const { return health_ <= 0.0f; }

protected:
    void load() override;
    /// Boards fade out with their health.
    void tick() override;
    void draw() override;

private:
    sf::FloatRect bounds() const;
    void takeBlow(float amount, const WindowHit& blow);
    void setBoardsFilter(std::uint16_t mask);

    float width_ = 100.0f;
    float height_ = 100.0f;
    float health_ = 100.0f;
    float maxHealth_ = 100.0f;
    b2Fixture* boards_ = nullptr;
    bool opaque_ = false;
};
