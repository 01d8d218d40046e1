#include "game/data/WeaponInfo.hpp"

#include "game/data/LevelRules.hpp"

#include <algorithm>
#include <limits>

BulletDef WeaponInfo::fire()
{
    fireTimer.start(1.0f / bulletPerSecond);
    clip -= 1;
    // The last bullet of a clip starts the reload by itself when the reserve can refill it.
    if (clip <= 0 && canReload())
        reloadTimer.start(reloadTime);
    return BulletDef{bulletImage, bulletDamage, bulletSpeed, bulletLifeTime, bulletSpreadAngle};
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

bool WeaponInfo::canFire() const { return fireTimer.isExpired() && reloadTimer.isExpired() && clip > 0; }

bool WeaponInfo::canReload() const
{
    // Classic rules reload only a whole clip from the reserve; full rules top up from whatever is left.
    if (LevelRules::isFull())
        return clip < clipSize && reserve > 0;
    return clip < clipSize && clipSize <= reserve;
}

void WeaponInfo::stepReload()
{
    reloadTimer.update(TIMER_STEP);
    if (!reloadTimer.isExpired())
        return;
    if (LevelRules::isFull())
    {
        // The rounds left in the clip stay there; only the missing ones come from the reserve.
        const std::int64_t missing = std::max<std::int64_t>(0, static_cast<std::int64_t>(clipSize) - clip);
        const std::int64_t taken = std::min<std::int64_t>(missing, std::max<std::int32_t>(reserve, 0));
        clip = static_cast<std::int32_t>(clip + taken);
        reserve = static_cast<std::int32_t>(reserve - taken);
        return;
    }
    clip = clipSize;
    // Saturated: definitions with absurd sizes must not overflow the reserve.
    const std::int64_t left = static_cast<std::int64_t>(reserve) - clipSize;
    reserve = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void WeaponInfo::cancelReload()
{
    reloadTimer.start(0.0f);
}
