#pragma once

#include "objects/PhysicalObject.hpp"

constexpr const char* WALL_TEXTURE = "data/images/textures/granite.png";

/// Fixed rectangular obstacle drawn as tiled stone; stops everyone and every bullet.
class Wall : public PhysicalObject
{
public:
    Wall();

    /// Before the wall is added; the body is built from it at load.
    void setSize(float width, float height);
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    int getType() const override { return OBJECT_TYPE_WALL; }
    void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact) override;

protected:
    void load() override;
    void draw() override;

private:
    float width_ = 100.0f;
    float height_ = 100.0f;
    bool opaque_ = false;
};
