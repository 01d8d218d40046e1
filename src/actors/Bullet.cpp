/*
 * A weapon's shot: built from its BulletDef, then given a heading and a spawn point, it becomes a
 * fast dynamic body at load, with a velocity that follows heading and speed. Each tick ages it by
 * one frame and turns its sprite along its flight. Its memory is taken from and given back to
 * Recycler<Bullet>.
 */
#include "actors/Bullet.hpp"

#include "core/MathUtil.hpp"
#include "core/Random.hpp"
#include "core/Recycler.hpp"
#include "objects/DrawDepth.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr float BULLET_RADIUS = 5.0f;
} // namespace

Bullet::Bullet() = default;

Bullet::Bullet(const BulletDef& definition)
    : damage(definition.damage), speed(definition.speed), lifeTime(definition.lifeTime),
      spreadAngle(definition.spreadAngle)
{
    if (definition.image)
        setImage(*definition.image);
}

void* Bullet::operator new(std::size_t size)
{
    return Recycler<Bullet>::take(size);
}

void Bullet::operator delete(void* block, std::size_t size)
{
    Recycler<Bullet>::give(block, size);
}

void Bullet::setHeading(float rotation)
{
    // Needs spreadAngle set first, as the BulletDef constructor does. A spread of 10 puts the
    // heading within 5 degrees either side of the rotation.
    heading_ = rotation + randomFloat(-0.5f * spreadAngle, 0.5f * spreadAngle);
}

void Bullet::setSpawnPosition(float x, float y)
{
    spawnX_ = x;
    spawnY_ = y;
}

void Bullet::load()
{
    setCentred(true);
    setDepth(DrawDepth::BULLET);
    // Heading 0 gives angle 90 and t = pi/2, so the velocity is about (0, -speed). That is
    // straight up on the y-down screen, the same way the player faces at rotation 0.
    const float angle = heading_ + 90.0f;
    const float t = angle * static_cast<float>(RULES_PI) / 180.0f;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.bullet = true;
    definition.angle = angle;
    definition.linearVelocity.Set(static_cast<float>(speed * std::cos(static_cast<double>(t))),
                                  static_cast<float>(-speed * std::sin(static_cast<double>(t))));
    createBody(definition);
    FixtureDef fixture = FixtureDef::solid(CATEGORY_BULLET, MASK_BULLET);
    fixture.density = 1.0f;
    fixture.restitution = 1.0f;
    createFixture(circleShape(BULLET_RADIUS), fixture);
    setPosition(spawnX_, spawnY_);
    const double frames = std::trunc(static_cast<double>(60.0f * lifeTime));
    // Lifetime is in seconds at 60 frames each, so 1.5 gives 90 frames. Negative lifetimes give 0,
    // and huge ones stop at INT32_MAX.
    framesLeft_ = frames >= std::numeric_limits<std::int32_t>::max()
                     ? std::numeric_limits<std::int32_t>::max()
                     : static_cast<std::int32_t>(std::max(frames, 0.0));
}

void Bullet::tick()
{
    // The count drops before the test, so a life of 0 frames ends on the first tick and one of 90
    // frames ends on the 90th.
    framesLeft_ -= 1;
    if (framesLeft_ <= 0)
        setDead(true);
    const b2Vec2 v = body_->GetLinearVelocity();
    // A bullet at rest has no flight direction; a NaN angle must never reach the body.
    if (v.x == 0.0f && v.y == 0.0f)
        return;
    setRotation(headingDegrees(v.x, v.y));
}
