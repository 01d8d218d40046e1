/*
 * Tests what pressing F does at a weapon pickup: it buys a different weapon, buys ammunition for
 * the carried one, or reloads it. Each case calls standAt to build a fresh BuildingSandbox, then
 * sets points and ammunition through carried() and player_, then calls pressF to run one frame
 * with a new F press. The fixture holds the player as a raw pointer into the current sandbox, so
 * any use must follow the standAt that made it.
 */
#include "actors/WeaponPickup.hpp"

#include "actors/Player.hpp"
#include "support/BuildingSandbox.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class WeaponPickupTest : public ::testing::Test
{
protected:
    /// A fresh scene where the player, carrying the starting m9, stands on the weapon's pickup.
    void standAt(const std::string& weapon)
    {
        // Destroying the old sandbox before constructing the new one keeps two scenes from
        // existing at once; a plain assignment would build the new sandbox first and only then
        // destroy the old.
        building_.reset();
        building_ = std::make_unique<BuildingSandbox>();
        // The pickup sits 30 px to the right of the player placed below, at the same height.
        building_->pickup(weapon, 330.0f, 300.0f);
        player_ = building_->player(300.0f, 300.0f);
        // The settling frame runs before a case edits points or ammunition, so pressF's press
        // always lands in a later frame than the setup.
        building_->harness.frame();
    }

    /// A new F press (with or without a release before it) in the next frame.
    void pressF()
    {
        building_->harness.press(sf::Keyboard::F);
        building_->harness.frame();
    }

    // Returns a reference, so the tests' assignments to clip and reserve change the weapon the
    // player actually carries.
    WeaponInfo& carried() { return player_->getWeapon(); }

    std::unique_ptr<BuildingSandbox> building_;
    // Replaced by every standAt, because the sandbox that held the previous player is destroyed
    // there.
    Player* player_ = nullptr;
};
} // namespace

TEST_F(WeaponPickupTest, BuyingAnotherWeaponReplacesTheCarriedOneFullyLoaded)
{
    struct Case
    {
        std::int32_t points;
        bool bought;
        std::int32_t left;
    };
    // The smg costs 1000 here: 999 is one point short and buys nothing, 1000 buys it and leaves 0,
    // and 1500 leaves 500.
    const Case cases[] = {{999, false, 999}, {1000, true, 0}, {1500, true, 500}};
    for (const Case& c : cases)
    {
        standAt("smg");
        player_->setPoints(c.points);
        // A clip of 3 and a reserve of 10 make a bought weapon show its own full 30 and 180 rather
        // than carried-over ammunition.
        carried().clip = 3;
        carried().reserve = 10;

        pressF();

        EXPECT_EQ(player_->getPoints(), c.left) << c.points;
        EXPECT_EQ(carried().name, c.bought ? "smg" : "m9") << c.points;
        EXPECT_EQ(carried().firingMode, c.bought ? FULL_AUTO : SEMI_AUTO) << c.points;
        EXPECT_EQ(carried().clip, c.bought ? 30 : 3) << c.points;
        EXPECT_EQ(carried().reserve, c.bought ? 180 : 10) << c.points;
        // Neither the bought smg nor the kept m9 may be left mid-reload after the press.
        EXPECT_FALSE(carried().isReloading()) << c.points;
    }
}

TEST_F(WeaponPickupTest, AmmunitionIsBoughtOnlyBelowTheMaximumAndWithEnoughPoints)
{
    struct Case
    {
        std::int32_t reserve;
        std::int32_t points;
        std::int32_t reserveAfter;
        std::int32_t pointsAfter;
    };
    // The m9 pickup sells ammunition for 250; the reserve holds at most 90.
    const Case cases[] = {
        {90, 1000, 90, 1000}, {10, 249, 10, 249}, {10, 250, 90, 0}, {89, 300, 90, 50}, {0, 1000, 90, 750},
    };
    // Worked case: a reserve of 89 with 300 points fills to 90 and costs the full 250, leaving 50,
    // even though only one round was missing.
    for (const Case& c : cases)
    {
        standAt("m9");
        carried().reserve = c.reserve;
        player_->setPoints(c.points);

        pressF();

        EXPECT_EQ(carried().reserve, c.reserveAfter) << c.reserve << " rounds, " << c.points << " points";
        EXPECT_EQ(player_->getPoints(), c.pointsAfter) << c.reserve << " rounds, " << c.points << " points";
        // The starting m9 is set up with a full clip of 15, and buying ammunition only changes the
        // reserve.
        EXPECT_EQ(carried().clip, 15) << "the clip is not touched";
    }
}

TEST_F(WeaponPickupTest, EveryKeyPressBuysAgainButHoldingTheKeyDoesNot)
{
    standAt("m9");
    player_->setPoints(1000);
    carried().reserve = 0;

    pressF();
    EXPECT_EQ(player_->getPoints(), 750);
    EXPECT_EQ(carried().reserve, 90);

    // Emptying the reserve again makes any second purchase show up as 90.
    carried().reserve = 0;
    // Ten frames pass with F still down and no new press.
    building_->harness.frame(10);
    EXPECT_EQ(player_->getPoints(), 750) << "F held without a new press";
    EXPECT_EQ(carried().reserve, 0);

    // Key repeat: a second press arrives while the key is still down.
    pressF();
    EXPECT_EQ(player_->getPoints(), 500);
    EXPECT_EQ(carried().reserve, 90);
}

TEST_F(WeaponPickupTest, FAtTheCarriedWeaponReloadsAnEmptyClipEvenWithoutABuy)
{
    struct Case
    {
        const char* what;
        std::int32_t clip, reserve, points;
        bool reloads;
        std::int32_t pointsAfter;
    };
    // A reload needs an empty clip and a whole clip of 15 in reserve. In the third case, buying
    // comes first and lifts 10 rounds to 90, which makes the reload possible.
    const Case cases[] = {
        {"too few points", 0, 45, 100, true, 100},
        {"reserve already full", 0, 90, 1000, true, 1000},
        {"ammunition bought first", 0, 10, 250, true, 0},
        {"clip not empty", 5, 45, 100, false, 100},
        {"less than a clip in reserve", 0, 10, 100, false, 100},
    };
    for (const Case& c : cases)
    {
        standAt("m9");
        carried().clip = c.clip;
        carried().reserve = c.reserve;
        player_->setPoints(c.points);

        pressF();

        EXPECT_EQ(carried().isReloading(), c.reloads) << c.what;
        EXPECT_EQ(player_->getPoints(), c.pointsAfter) << c.what;
    }

    // The reload started there runs its course: one clip moves out of the reserve.
    standAt("m9");
    carried().clip = 0;
    carried().reserve = 45;
    pressF();
    // Releasing F before the 90 frames keeps a held key from starting anything further while the
    // reload runs.
    building_->harness.release(sf::Keyboard::F);
    building_->harness.frame(90);
    EXPECT_FALSE(carried().isReloading());
    EXPECT_EQ(carried().clip, 15);
    EXPECT_EQ(carried().reserve, 30);
}
