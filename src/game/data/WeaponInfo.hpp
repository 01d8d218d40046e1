#pragma once

#include "core/SoundCatalogue.hpp"
#include "core/Timer.hpp"
#include "game/data/BulletDef.hpp"

#include <cstdint>
#include <string>

class Picture;

enum FiringMode
{
    FULL_AUTO = 0,
    SEMI_AUTO = 1,
};

/// One weapon definition together with the run-time state of a carried weapon. A value type:
/// the player and every pickup hold their own copy; images stay in the cache.
struct WeaponInfo
{
    std::string name;
    float bulletSpeed = 0.0f;
    float bulletDamage = 0.0f;
    float bulletLifeTime = 0.0f;
    float bulletSpreadAngle = 0.0f;
    std::int32_t maxReserveBullets = 0;
    std::int32_t clipSize = 0;
    std::int32_t clip = 0;
    std::int32_t reserve = 0;
    float reloadTime = 0.0f;
    float bulletPerSecond = 0.0f;
    std::int32_t cost = 0;
    std::int32_t ammoCost = 0;
    FiringMode firingMode = SEMI_AUTO;
    const Picture* bulletImage = nullptr;
    const Picture* weaponImage = nullptr;
    /// The shot's sound: the data's fireSound, else the default for the firing mode.
    SoundId fireSound = SoundCatalogue::defaultFor(SoundCue::SHOT);
    Timer fireTimer;
    Timer reloadTimer;

    // the carried weapon
    bool canFire() const;
    /// Spends a round and hands back what its bullet is made of; the caller builds, aims and adds it.
    BulletDef fire();
    /// Starts (or restarts) a reload when canReload.
    void reload();
    /// The clip is not full and the reserve can fill it: by a whole clip under classic rules, by any round
    /// under full rules.
    bool canReload() const;
    /// A weapon put away stops reloading; nothing of the reserve is spent.
    void cancelReload();
    bool isReloading() const { return !reloadTimer.isExpired(); }
    void stepFireTimer() { fireTimer.update(TIMER_STEP); }
    void stepReload();
    void addAmmo(std::int32_t bullets);
    float getFireProgress() const { return fireTimer.getProgress(); }
    float getReloadProgress() const { return reloadTimer.getProgress(); }
    const Picture* getWeaponImage() const { return weaponImage; }
};
