#include "actors/Player.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/// 1.2 s runs down in 73 single-precision steps of 1/60 s.
constexpr int RELOAD_FRAMES = 73;

/// A player holding the shipped pistol alone in an empty world.
class PlayerRange
{
public:
    PlayerRange()
    {
        WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
        scene = harness.startSandbox();
        player = scene->addObject(std::make_unique<Player>());
        player->setPosition(400.0f, 300.0f);
    }

    int bullets() const { return scene->countObjectsOfType(OBJECT_TYPE_BULLET); }

    /// Runs frames and returns the indices of those in which a bullet appeared (at most one per frame).
    std::vector<int> shotFrames(int frames, int firstIndex = 0)
    {
        std::vector<int> shots;
        for (int i = 0; i < frames; ++i)
        {
            const int before = bullets();
            harness.frame();
            EXPECT_LE(bullets() - before, 1);
            if (bullets() > before)
                shots.push_back(firstIndex + i);
        }
        return shots;
    }

    GameHarness harness;
    SandboxScene* scene = nullptr;
    Player* player = nullptr;
};

class PlayerTest : public PlayerRange, public ::testing::Test
{
};
} // namespace

TEST(PlayerFullAutoTest, FiresOnAFixedFrameCadenceWhileTheButtonIsHeld)
{
    struct Case
    {
        float bulletPerSecond;
        int period;
    };
    // Fire intervals run down in single-precision steps: 0.1 s takes 7, 1/12 s 6 and 1 s 61.
    const Case cases[] = {{10.0f, 7}, {12.0f, 6}, {1.0f, 61}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bulletPerSecond);
        PlayerRange range;
        WeaponInfo& weapon = range.player->getWeapon();
        weapon.firingMode = FULL_AUTO;
        weapon.bulletPerSecond = c.bulletPerSecond;
        weapon.clipSize = 1000;
        weapon.clip = 1000;
        weapon.bulletLifeTime = 100.0f; // bullets stay countable

        range.harness.pressButton(sf::Mouse::Left);
        EXPECT_EQ(range.shotFrames(3 * c.period + 1),
                  (std::vector<int>{0, c.period, 2 * c.period, 3 * c.period}));
        EXPECT_EQ(weapon.clip, 996);

        range.harness.releaseButton(sf::Mouse::Left);
        EXPECT_TRUE(range.shotFrames(2 * c.period).empty());
    }
}

TEST_F(PlayerTest, SemiAutoFiresOncePerPressLimitedByTheFireTimer)
{
    // The pistol fires 5 per second: 0.2 s is 13 steps.
    ASSERT_EQ(player->getWeapon().firingMode, SEMI_AUTO);
    ASSERT_FLOAT_EQ(player->getWeapon().bulletPerSecond, 5.0f);

    harness.pressButton(sf::Mouse::Left);
    EXPECT_EQ(shotFrames(60), std::vector<int>{0}) << "holding the button fires once";

    harness.releaseButton(sf::Mouse::Left);
    harness.frame();
    harness.pressButton(sf::Mouse::Left);
    EXPECT_EQ(shotFrames(1), std::vector<int>{0}) << "a new press fires again";

    // Clicks 2 and 12 frames after that shot come too early, the one 13 frames after does not.
    for (int frame = 1; frame <= 13; ++frame)
    {
        harness.releaseButton(sf::Mouse::Left);
        if (frame == 2 || frame == 12 || frame == 13)
            harness.pressButton(sf::Mouse::Left);
        const std::vector<int> shots = shotFrames(1, frame);
        EXPECT_EQ(shots.size(), frame == 13 ? 1u : 0u) << "press " << frame << " frames after the shot";
    }
    EXPECT_EQ(player->getWeapon().clip, 12);
}

TEST_F(PlayerTest, HoldingReloadRestartsItUntilReleased)
{
    WeaponInfo& weapon = player->getWeapon();
    weapon.reloadTime = 1.2f;
    weapon.clip = 3;
    weapon.reserve = 45;

    const int held = 2 * RELOAD_FRAMES;
    harness.press(sf::Keyboard::R);
    harness.frame(held / 2);
    // Fire is refused while the reload runs, although the clip is not empty.
    harness.pressButton(sf::Mouse::Left);
    harness.frame(held - held / 2);
    EXPECT_EQ(bullets(), 0);
    EXPECT_EQ(weapon.clip, 3) << "held longer than a reload and still not done";
    EXPECT_TRUE(weapon.isReloading());

    // The last restart was in the last frame R was down; the reload ends reloadTime after it.
    harness.release(sf::Keyboard::R);
    harness.releaseButton(sf::Mouse::Left);
    harness.frame(RELOAD_FRAMES - 2);
    EXPECT_EQ(weapon.clip, 3);
    EXPECT_EQ(weapon.reserve, 45);
    harness.frame();
    EXPECT_EQ(weapon.clip, 15);
    EXPECT_EQ(weapon.reserve, 30);
    EXPECT_FALSE(weapon.isReloading());
}

TEST_F(PlayerTest, WalksAtTheTunedTopSpeed)
{
    // Eight newtons against the damping tuned to 10: 340 px/s (the physics engine's own damping formula
    // with a plain 10 would let the player run at 407).
    harness.press(sf::Keyboard::D);
    harness.frame(60);
    const float before = player->getPosition().x;
    harness.frame(60);
    EXPECT_NEAR(player->getPosition().x - before, 340.0f, 3.0f) << "pixels walked in the second second";
    EXPECT_NEAR(player->getPosition().y, 300.0f, 0.01f);
}
