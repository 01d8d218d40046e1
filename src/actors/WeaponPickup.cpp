#include "actors/WeaponPickup.hpp"

#include "actors/StopBullet.hpp"
#include "actors/Wall.hpp"

namespace
{
constexpr int PICKUP_DEPTH = -5;
constexpr float PICKUP_SCALE = 0.5f;
} // namespace

WeaponPickup::WeaponPickup(const WeaponInfo& info) : weapon(info) {}

void WeaponPickup::load()
{
    setImage(*weapon.getWeaponImage());
    getSprite()->setScale(PICKUP_SCALE, PICKUP_SCALE);
    setCentred(true);
    setDepth(PICKUP_DEPTH);
    createBody(levelPieceBodyDef());
    const sf::Vector2f size = getSpriteSize();
    createFixture(boxShape(size.x, size.y), 0.0f, 0.2f, 0.0f, true, CATEGORY_SENSOR, MASK_ALL);
}

void WeaponPickup::onContact(Object* other, b2Fixture*, b2Contact* contact) { stopBullet(other, contact); }
