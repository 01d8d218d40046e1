/*
 * Shows the weapon's picture at half scale over a static sensor box sized from the sprite. Players
 * can touch it, and any bullet that touches it is stopped.
 */
#include "actors/WeaponPickup.hpp"

#include "actors/LevelPiece.hpp"
#include "actors/StopBullet.hpp"
#include "objects/DrawDepth.hpp"

namespace
{
constexpr float PICKUP_SCALE = 0.5f;
} // namespace

WeaponPickup::WeaponPickup(const WeaponInfo& info) : weapon_(info) {}

void WeaponPickup::load()
{
    setImage(*weapon_.getWeaponImage());
    getSprite()->setScale(PICKUP_SCALE, PICKUP_SCALE);
    setCentred(true);
    setDepth(DrawDepth::LEVEL_PIECE);
    createBody(levelPieceBodyDef());
    const sf::Vector2f size = getSpriteSize();
    // It is a sensor, so it reports contacts but never blocks movement.
    FixtureDef fixture = FixtureDef::sensor(MASK_ALL);
    fixture.friction = 0.2f;
    createFixture(boxShape(size.x, size.y), fixture);
}

void WeaponPickup::onContact(Object* other, b2Fixture*, b2Contact* contact) { stopBullet(other, contact); }
