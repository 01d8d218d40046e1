#pragma once

#include "objects/Object.hpp"

#include <box2d/box2d.h>

#include <cstdint>

constexpr float PIXELS_PER_METRE = 100.0f;

// Collision categories, one bit each.
constexpr std::uint16_t CATEGORY_PLAYER = 0x8000;
constexpr std::uint16_t CATEGORY_SOLID = 0x4000;
constexpr std::uint16_t CATEGORY_BULLET = 0x2000;
constexpr std::uint16_t CATEGORY_ZOMBIE = 0x1000;
constexpr std::uint16_t CATEGORY_SENSOR = 0x0800;
constexpr std::uint16_t MASK_ALL = 0xFFFF;
constexpr std::uint16_t MASK_ALL_BUT_BULLETS = 0xDFFF;
/// Solid geometry and zombies; the low bits belong to no fixture.
constexpr std::uint16_t MASK_BULLET = 0x57FF;

/// A fixture's material and collision filter by name, after Box2D's b2FixtureDef; what is left unset is a
/// massless, frictionless, unbouncy solid that collides with everything.
struct FixtureDef
{
    float density = 0.0f;
    float friction = 0.0f;
    float restitution = 0.0f;
    bool isSensor = false;
    std::uint16_t category = CATEGORY_SOLID;
    std::uint16_t mask = MASK_ALL;

    static FixtureDef solid(std::uint16_t category, std::uint16_t mask)
    {
        FixtureDef fixture;
        fixture.category = category;
        fixture.mask = mask;
        return fixture;
    }
    /// Reports contacts and stops nothing.
    static FixtureDef sensor(std::uint16_t mask)
    {
        FixtureDef fixture = solid(CATEGORY_SENSOR, mask);
        fixture.isSensor = true;
        return fixture;
    }
};

/// Box2D 2.4 damps as v / (1 + h c) where the game was tuned for v (1 - h c); this gives the
/// damping that moves bodies exactly as tuned (10 becomes 12 at 60 steps per second).
float tunedDamping(float damping);

/// An object whose position, rotation and velocity live in a body of its scene's world.
class PhysicalObject : public Object
{
public:
    PhysicalObject();
    ~PhysicalObject() override;

    sf::Vector2f getPosition() const override;
    void setPosition(float x, float y) override;
    using Object::setPosition;
    float getRotation() const override;
    void setRotation(float degrees) override;
    sf::Vector2f getVelocity() const override;
    void setVelocity(float vx, float vy) override;
    /// Also destroys the body; never called during a physics step.
    void onRemoved() override;

    // physics
    /// After each physics step, once per listed contact of this object's fixtures; mark objects
    /// dead or change own state, never destroy bodies here.
    virtual void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact);
    b2Body* getBody() const { return body_; }

    static void setDebugDrawAll(bool on) { debugDrawAll_ = on; }
    static bool isDebugDrawAll() { return debugDrawAll_; }

    /// The object a fixture belongs to; the one place that reads fixture user data.
    static Object* objectOf(const b2Fixture* fixture);

protected:
    /// Body in the scene's world; the definition is placed at the origin, setPosition moves it.
    b2Body* createBody(const b2BodyDef& definition);
    /// Fixture whose user data is this object.
    b2Fixture* createFixture(const b2Shape& shape, const FixtureDef& fixture);
    void draw() override;
    void drawDebugShapes();

    b2Body* body_ = nullptr;

private:
    static inline bool debugDrawAll_ = false;
};

/// Box of w by h pixels centred on the body.
b2PolygonShape boxShape(float widthPixels, float heightPixels);
/// Circle of the radius in pixels centred on the body.
b2CircleShape circleShape(float radiusPixels);
