/*
 * Unit tests for WeaponInfo ammunition rules on the m9 loaded from the weapons file, with no scene
 * involved. The pistol helper loads the registry, copies the weapon and overrides clip and
 * reserve. finishReload then calls stepReload each frame until the reload ends. The cases cover
 * when reload or fire starts a reload, what a completed reload moves, how addAmmo caps the
 * reserve, and how fire progress and reloading block firing.
 */
#include "actors/Bullet.hpp"
#include "game/data/WeaponInfo.hpp"
#include "game/data/WeaponRegistry.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace
{
/// The shipped pistol (clip 15, reserve at most 90) with the given ammunition.
WeaponInfo pistol(std::int32_t clip, std::int32_t reserve)
{
    // The file is loaded on every call, before any getWeapon, so each test works without setup of
    // its own.
    WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
    WeaponInfo weapon = WeaponRegistry::instance()->getWeapon("m9");
    // The expectations check the shipped values that every case's numbers depend on, so a changed
    // data file fails here first.
    EXPECT_EQ(weapon.clipSize, 15);
    EXPECT_EQ(weapon.maxReserveBullets, 90);
    weapon.clip = clip;
    weapon.reserve = reserve;
    return weapon;
}

/// Steps the reload the way the carrying player does, one step per frame while it runs.
void finishReload(WeaponInfo& weapon)
{
    // The 10000-step cap keeps a reload that never ends from hanging the test; the assertion below
    // then reports it.
    for (int frame = 0; frame < 10000 && weapon.isReloading(); ++frame)
        weapon.stepReload();
    ASSERT_FALSE(weapon.isReloading());
}

struct ReloadCase
{
    std::int32_t clip;
    std::int32_t reserve;
    bool reloads;
    std::int32_t clipAfter;
    std::int32_t reserveAfter;
};
} // namespace

TEST(WeaponTest, ReloadMovesOneWholeClipFromTheReserve)
{
    // A reload takes a full clipSize from the reserve, not only the missing rounds: clip 3 with
    // reserve 45 ends at 15 and 30. A reserve of 14, one short of a clip, starts no reload at all.
    const ReloadCase cases[] = {
        {3, 45, true, 15, 30},   // partial clip
        {0, 15, true, 15, 0},    // exactly one clip left in reserve
        {15, 45, false, 15, 45}, // full clip: nothing to do
        {0, 14, false, 0, 14},   // less than a clip in reserve
        {0, 0, false, 0, 0},
    };
    for (const ReloadCase& c : cases)
    {
        SCOPED_TRACE("clip " + std::to_string(c.clip) + " reserve " + std::to_string(c.reserve));
        WeaponInfo weapon = pistol(c.clip, c.reserve);
        weapon.reload();
        EXPECT_EQ(weapon.isReloading(), c.reloads);
        if (weapon.isReloading())
            finishReload(weapon);
        EXPECT_EQ(weapon.clip, c.clipAfter);
        EXPECT_EQ(weapon.reserve, c.reserveAfter);
    }
}

TEST(WeaponTest, LastBulletStartsTheReloadOnlyWhenTheReserveHoldsAClip)
{
    WeaponInfo weapon = pistol(1, 15);
    // Firing the last round in the clip starts the reload without a call to reload().
    weapon.fire();
    EXPECT_EQ(weapon.clip, 0);
    ASSERT_TRUE(weapon.isReloading());
    finishReload(weapon);
    EXPECT_EQ(weapon.clip, 15);
    EXPECT_EQ(weapon.reserve, 0);

    WeaponInfo shortOfAClip = pistol(1, 14);
    shortOfAClip.fire();
    EXPECT_FALSE(shortOfAClip.isReloading());
    // With an empty clip and no reload running, the weapon cannot fire.
    EXPECT_FALSE(shortOfAClip.canFire());
}

TEST(WeaponTest, EmptyClipCannotReloadUntilAmmoMakesUpAWholeClip)
{
    WeaponInfo weapon = pistol(1, 10);
    weapon.fire();
    ASSERT_EQ(weapon.clip, 0);
    weapon.reload();
    EXPECT_FALSE(weapon.isReloading());

    // 10 plus 4 makes 14, still one short of a clip, so reload stays refused; the next single
    // round makes 15.
    weapon.addAmmo(4);
    weapon.reload();
    EXPECT_EQ(weapon.reserve, 14);
    EXPECT_FALSE(weapon.isReloading());

    weapon.addAmmo(1);
    weapon.reload();
    ASSERT_TRUE(weapon.isReloading());
    finishReload(weapon);
    EXPECT_EQ(weapon.clip, 15);
    EXPECT_EQ(weapon.reserve, 0);
}

TEST(WeaponTest, AddAmmoStopsAtTheMaximumReserve)
{
    struct Case
    {
        std::int32_t reserve;
        std::int32_t added;
        std::int32_t expected;
    };
    // Additions cap at 90. INT32_MAX added to 0 or to 89 also gives 90, with no wrap to a negative
    // reserve.
    const Case cases[] = {{30, 15, 45}, {80, 45, 90}, {90, 1, 90}, {0, INT32_MAX, 90}, {89, INT32_MAX, 90}};
    for (const Case& c : cases)
    {
        WeaponInfo weapon = pistol(15, c.reserve);
        weapon.addAmmo(c.added);
        EXPECT_EQ(weapon.reserve, c.expected) << c.reserve << " + " << c.added;
    }
}

TEST(WeaponTest, CannotFireWhileReloadingEvenWithBulletsInTheClip)
{
    WeaponInfo weapon = pistol(3, 45);
    ASSERT_TRUE(weapon.canFire());
    weapon.reload();
    EXPECT_FALSE(weapon.canFire());
    finishReload(weapon);
    EXPECT_TRUE(weapon.canFire());
}

TEST(WeaponTest, FireProgressIsFullUntilTheFirstShot)
{
    WeaponInfo weapon = pistol(15, 90);
    EXPECT_FLOAT_EQ(weapon.getFireProgress(), 1.0f);
    weapon.fire();
    EXPECT_FLOAT_EQ(weapon.getFireProgress(), 0.0f);
    // Right after a shot, fire progress is 0 and the weapon cannot fire again until it refills.
    EXPECT_FALSE(weapon.canFire());
}

TEST(WeaponTest, CompletingAReloadWithAbsurdSizesSaturatesTheReserve)
{
    // stepReload is called here without reload(). Taking 100 from INT32_MIN, or INT32_MIN from
    // INT32_MAX, would go out of range, and the reserve is expected to stay at its limit in both
    // cases.
    WeaponInfo weapon = pistol(15, INT32_MIN);
    weapon.clipSize = 100;
    weapon.stepReload();
    EXPECT_EQ(weapon.clip, 100);
    EXPECT_EQ(weapon.reserve, INT32_MIN);

    weapon.clipSize = INT32_MIN;
    weapon.reserve = INT32_MAX;
    weapon.stepReload();
    EXPECT_EQ(weapon.reserve, INT32_MAX);
}
