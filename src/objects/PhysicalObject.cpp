/*
 * Ties a scene object to a physics body in its scene's world, converting between pixels and
 * metres. Once createBody has run, the body becomes the source of position, rotation and velocity;
 * before that, and after removal, the Object fields are used instead. createFixture tags each
 * fixture with its object, objectOf reads that tag back for the scene's contact walk, and
 * onRemoved destroys the body. It also draws optional debug outlines of fixtures and builds
 * pixel-sized box and circle shapes.
 */
#include "objects/PhysicalObject.hpp"

#include "core/RenderWindowUser.hpp"
#include "objects/PhysicalScene.hpp"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>

#include <cassert>

float tunedDamping(float damping)
{
    const float h = 1.0f / 60.0f;
    // Box2D multiplies velocity by 1 / (1 + h c'); with c' = c / (1 - h c) that factor equals 1 -
    // h c, so a damping of 6 becomes 6.67.
    return damping / (1.0f - h * damping);
}

PhysicalObject::PhysicalObject() : Object("") {}

PhysicalObject::~PhysicalObject() = default;

sf::Vector2f PhysicalObject::getPosition() const
{
    if (!body_)
        return Object::getPosition();
    const b2Vec2 p = body_->GetPosition();
    // The body's position is its centre. For an object that is not centred, half the sprite size
    // is taken off to give the top-left corner: a 64 by 32 sprite on a body at (2, 1) metres gives
    // (168, 84).
    sf::Vector2f position(p.x * PIXELS_PER_METRE, p.y * PIXELS_PER_METRE);
    if (!isCentred())
        position -= getSpriteSize() / 2.0f;
    return position;
}

void PhysicalObject::setPosition(float x, float y)
{
    Object::setPosition(x, y);
    if (!body_)
        return;
    sf::Vector2f centre(x, y);
    // This is the inverse of getPosition: a top-left corner of (168, 84) on a 64 by 32 sprite puts
    // the body centre at (200, 100) pixels, which is (2, 1) metres.
    if (!isCentred())
        centre += getSpriteSize() / 2.0f;
    // The current angle is passed back in so that moving the body does not turn it.
    body_->SetTransform(b2Vec2(centre.x / PIXELS_PER_METRE, centre.y / PIXELS_PER_METRE), body_->GetAngle());
}

float PhysicalObject::getRotation() const { return body_ ? body_->GetAngle() : Object::getRotation(); }

void PhysicalObject::setRotation(float degrees)
{
    Object::setRotation(degrees);
    // The body keeps the game's degrees as its angle: nothing physical depends on it.
    if (body_)
        body_->SetTransform(body_->GetPosition(), degrees);
}

sf::Vector2f PhysicalObject::getVelocity() const
{
    if (!body_)
        return Object::getVelocity();
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x * PIXELS_PER_METRE, v.y * PIXELS_PER_METRE};
}

void PhysicalObject::setVelocity(float vx, float vy)
{
    Object::setVelocity(vx, vy);
    // Static bodies do not move, so only the stored field is updated for them.
    if (!body_ || body_->GetType() == b2_staticBody)
        return;
    const b2Vec2 v(vx / PIXELS_PER_METRE, vy / PIXELS_PER_METRE);
    // Resting bodies may sleep, and a sleeping body would ignore the new velocity; setting zero
    // leaves a sleeping body asleep.
    if (v.x != 0.0f || v.y != 0.0f)
        body_->SetAwake(true);
    body_->SetLinearVelocity(v);
}

void PhysicalObject::onRemoved()
{
    // Listeners are told and unload runs while the body still exists, so both can still read it.
    Object::onRemoved();
    if (!body_)
        return;
    auto* scene = dynamic_cast<PhysicalScene*>(getScene());
    assert(scene && scene->getWorld());
    if (scene && scene->getWorld())
        scene->getWorld()->DestroyBody(body_);
    // Cleared so that the getters fall back to the stored fields and a second removal does
    // nothing.
    body_ = nullptr;
}

void PhysicalObject::onContact(Object*, b2Fixture*, b2Contact*) {}

Object* PhysicalObject::objectOf(const b2Fixture* fixture)
{
    // This reads back the value createFixture stored, which was cast through Object*, so the round
    // trip returns the same pointer.
    return reinterpret_cast<Object*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

b2Body* PhysicalObject::createBody(const b2BodyDef& definition)
{
    auto* scene = dynamic_cast<PhysicalScene*>(getScene());
    assert(scene && scene->getWorld());
    // Needs the scene to be set, which is the case from the load hook onward.
    body_ = scene->getWorld()->CreateBody(&definition);
    return body_;
}

b2Fixture* PhysicalObject::createFixture(const b2Shape& shape, const FixtureDef& fixture)
{
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = fixture.density;
    definition.friction = fixture.friction;
    definition.restitution = fixture.restitution;
    definition.isSensor = fixture.isSensor;
    definition.filter.categoryBits = fixture.category;
    definition.filter.maskBits = fixture.mask;
    // A group index of zero leaves filtering to the category and mask bits alone.
    definition.filter.groupIndex = 0;
    // Cast to Object* first, so objectOf gets the same address back whatever base layout a
    // subclass has. This needs createBody to have run before, because body_ is used.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Object*>(this));
    return body_->CreateFixture(&definition);
}

void PhysicalObject::draw()
{
    Object::draw();
    drawDebugShapes();
}

void PhysicalObject::drawDebugShapes()
{
    if (!debugDrawAll_ || !body_ || !RenderWindowUser::getWindow())
        return;
    RenderWindowUser* window = RenderWindowUser::instance();
    for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
    {
        // Sensors are drawn translucent yellow and solid fixtures translucent green.
        const sf::Color fill = fixture->IsSensor() ? sf::Color(255, 255, 0, 64) : sf::Color(0, 255, 0, 64);
        const sf::Color outline(255, 255, 255, 128);
        const b2Shape* shape = fixture->GetShape();
        if (shape->GetType() == b2Shape::e_circle)
        {
            const float radius = shape->m_radius * PIXELS_PER_METRE;
            sf::CircleShape circle(radius, 40);
            circle.setOrigin(radius, radius);
            circle.setPosition(getPosition());
            circle.setFillColor(fill);
            circle.setOutlineColor(outline);
            // A negative thickness draws the outline inward, so it stays inside the fixture's
            // area.
            circle.setOutlineThickness(-2.0f);
            window->draw(&circle);
        }
        else if (shape->GetType() == b2Shape::e_polygon)
        {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            const b2Vec2 origin = body_->GetPosition();
            sf::ConvexShape convex(static_cast<std::size_t>(polygon->m_count));
            for (int i = 0; i < polygon->m_count; ++i)
            {
                // Vertices are offsets from the body, so adding the body's position in metres and
                // then scaling gives screen pixels.
                const b2Vec2 v = origin + polygon->m_vertices[i];
                convex.setPoint(static_cast<std::size_t>(i),
                                sf::Vector2f(v.x * PIXELS_PER_METRE, v.y * PIXELS_PER_METRE));
            }
            convex.setFillColor(fill);
            convex.setOutlineColor(outline);
            convex.setOutlineThickness(-2.0f);
            window->draw(&convex);
        }
    }
}

b2PolygonShape boxShape(float widthPixels, float heightPixels)
{
    b2PolygonShape box;
    // SetAsBox takes half sizes in metres: a 64 by 32 pixel box becomes 0.32 by 0.16.
    box.SetAsBox(widthPixels / 2.0f / PIXELS_PER_METRE, heightPixels / 2.0f / PIXELS_PER_METRE);
    return box;
}

b2CircleShape circleShape(float radiusPixels)
{
    b2CircleShape circle;
    circle.m_radius = radiusPixels / PIXELS_PER_METRE;
    circle.m_p.SetZero();
    return circle;
}
