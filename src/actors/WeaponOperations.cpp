// The carried weapon's operations that make bullets or move ammunition: they stand with the actors
// because firing creates a Bullet; the definition itself (game/data/WeaponInfo.hpp) knows no actor.
#include "actors/Bullet.hpp"
#include "game/data/WeaponInfo.hpp"

std::unique_ptr<Bullet> WeaponInfo::fire()
{
    auto bullet = std::make_unique<Bullet>();
    if (bulletImage)
        bullet->setImage(*bulletImage);
    bullet->damage = bulletDamage;
    bullet->speed = bulletSpeed;
    bullet->lifeTime = bulletLifeTime;
    bullet->spreadAngle = bulletSpreadAngle;
    fireTimer.start(1.0f / bulletPerSecond);
    clip -= 1;
    // The last bullet of a clip starts the reload by itself when the reserve can refill it.
    if (clip <= 0 && canReload())
        reloadTimer.start(reloadTime);
    return bullet;
}

void WeaponInfo::reload()
{
    if (canReload())
        reloadTimer.start(reloadTime);
}

void WeaponInfo::addAmmo(std::int32_t bullets)
{
    // Widened so that absurd amounts cannot overflow the reserve.
    const std::int64_t total = static_cast<std::int64_t>(reserve) + bullets;
    reserve = total > maxReserveBullets ? maxReserveBullets : static_cast<std::int32_t>(total);
}
