/*
 * The damage overlay that comes with a Player is tested in a sandbox scene. A hit sets its
 * intensity from the share of health lost, its alpha follows from that intensity within 0 to 255,
 * and each frame fades it. The fixture loads the shipped weapons, which making a Player needs. It
 * then clears every scene, starts a sandbox, adds a Player at a fixed position, and finds the one
 * overlay that the player brought.
 */
#include "hud/DamageOverlay.hpp"

#include "actors/Player.hpp"
#include "core/SceneManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "hud/GameOverNotice.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

namespace
{
// Counts the scene objects that dynamic_cast identifies as T. Used to check that exactly one
// overlay exists and whether a game-over notice appeared.
template <class T> int countOf(const Scene* scene)
{
    int count = 0;
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (dynamic_cast<T*>(scene->getObject(i)))
            ++count;
    return count;
}

template <class T> T* findOf(const Scene* scene)
{
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (auto* found = dynamic_cast<T*>(scene->getObject(i)))
            return found;
    return nullptr;
}

/// A player alone in an empty world, with the overlay it brings.
class DamageOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
        // Cases in a loop start over from here.
        SceneManager::instance()->popAll();
        // The harness is shared across repeated SetUp calls, so it is popAll that gives every case
        // in a loop a fresh sandbox, player and overlay.
        scene_ = harness_.startSandbox();
        player_ = scene_->addObject(std::make_unique<Player>());
        player_->setPosition(400.0f, 300.0f);
        overlay_ = findOf<DamageOverlay>(scene_);
        ASSERT_NE(overlay_, nullptr);
        ASSERT_EQ(countOf<DamageOverlay>(scene_), 1);
    }

    GameHarness harness_;
    SandboxScene* scene_ = nullptr;
    Player* player_ = nullptr;
    DamageOverlay* overlay_ = nullptr;
};
} // namespace

// The table fits intensity = 1 − remaining health / 100, with alpha = intensity × 255 truncated
// and capped at 255. For example, 25 remaining gives 0.75 and an alpha of 191 (from 191.25). At
// −10 remaining the intensity is 1.1, whose product of 280.5 is capped to 255.
TEST_F(DamageOverlayTest, IntensityIsTheShareOfHealthLost)
{
    struct Case
    {
        float health;
        float damage;
        float intensity;
        int alpha;
        bool dies;
    };
    // Past death the intensity goes above 1, and the alpha must clamp rather than wrap.
    const Case cases[] = {
        {100.0f, 30.0f, 0.3f, 76, false},
        {50.0f, 25.0f, 0.75f, 191, false},
        {100.0f, 100.0f, 1.0f, 255, true},
        {20.0f, 30.0f, 1.1f, 255, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.health - c.damage);
        SetUp();
        player_->setHealth(c.health);
        player_->damage(c.damage);
        EXPECT_FLOAT_EQ(player_->getHealth(), c.health - c.damage);
        EXPECT_FLOAT_EQ(overlay_->getIntensity(), c.intensity);
        EXPECT_EQ(overlay_->getAlpha(), c.alpha);
        EXPECT_EQ(player_->isDead(), c.dies);
        EXPECT_EQ(countOf<GameOverNotice>(scene_), c.dies ? 1 : 0);
    }
}

// Each frame takes 0.01 from the intensity: 0.3 becomes 0.29 after one frame and 0.2 after ten.
// After 35 frames the result would be below zero, so it stops at 0 and the alpha is 0.
TEST_F(DamageOverlayTest, FadesByOneHundredthPerUpdateDownToNothing)
{
    player_->damage(30.0f);
    harness_.frame();
    EXPECT_NEAR(overlay_->getIntensity(), 0.29f, 1e-6f);
    harness_.frame(9);
    EXPECT_NEAR(overlay_->getIntensity(), 0.2f, 1e-5f);
    harness_.frame(25);
    EXPECT_EQ(overlay_->getIntensity(), 0.0f);
    EXPECT_EQ(overlay_->getAlpha(), 0);
}

TEST_F(DamageOverlayTest, SecondHitInAFrameSetsTheIntensityRatherThanAddingToIt)
{
    player_->damage(30.0f);
    player_->damage(30.0f);
    // With 40 health left the intensity is 0.6, and the next frame fades it to 0.59.
    EXPECT_FLOAT_EQ(overlay_->getIntensity(), 0.6f);
    harness_.frame();
    EXPECT_NEAR(overlay_->getIntensity(), 0.59f, 1e-6f);
}
