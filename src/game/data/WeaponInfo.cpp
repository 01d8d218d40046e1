#include "game/data/WeaponInfo.hpp"

#include <algorithm>
#include <limits>

BulletDef WeaponInfo::fire()
{
    fireTimer.start(1.0f / bulletPerSecond);
    clip -= 1;
    // The last bullet of a clip starts the reload by itself when a whole clip is in reserve.
    if (clip <= 0 && clip < clipSize && clipSize <= reserve)
        reloadTimer.start(reloadTime);
    return BulletDef{bulletImage, bulletDamage, bulletSpeed, bulletLifeTime, bulletSpreadAngle};
}

void WeaponInfo::reload()
{
    if (clip < clipSize && clipSize <= reserve)
        reloadTimer.start(reloadTime);
}

void WeaponInfo::addAmmo(std::int32_t bullets)
{
    // Widened so that absurd amounts cannot overflow the reserve.
    const std::int64_t total = static_cast<std::int64_t>(reserve) + bullets;
    reserve = total > maxReserveBullets ? maxReserveBullets : static_cast<std::int32_t>(total);
}

bool WeaponInfo::canFire() const { return fireTimer.isExpired() && reloadTimer.isExpired() && clip > 0; }

void WeaponInfo::stepReload()
{
    reloadTimer.update(TIMER_STEP);
    if (reloadTimer.isExpired())
    {
        clip = clipSize;
        // Saturated: definitions with absurd sizes must not overflow the reserve.
        const std::int64_t left = static_cast<std::int64_t>(reserve) - clipSize;
        reserve = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
}
