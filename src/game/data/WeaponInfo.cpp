#include "game/data/WeaponInfo.hpp"

#include <algorithm>
#include <limits>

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
