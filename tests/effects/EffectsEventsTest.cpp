/*
 * Checks that what happens in play reaches the effects: shots, bullet hits, kills, boards knocked
 * off and mended, and the player hurt. Each of these is judged by counting what lands in the
 * effects' particle, mark, flash and tracer stores, and by reading the shake. The fixture turns
 * both effect settings on, adds Effects to a sandbox building and places a player, a zombie and a
 * window in it. The tests then call the actors directly or step the harness a number of frames,
 * and compare counts before and after. Cases that switch settings turn both back on before the
 * next case.
 */
#include "effects/Effects.hpp"

#include "actors/Bullet.hpp"
#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "support/BuildingSandbox.hpp"
#include "support/ScopedSettings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// Frames stepped so that every blood drop in flight has come down; the tests hold that each drop
// is then a ground mark.
constexpr int LANDED = 30;

/// A building with effects, a player, a zombie and a window; the actors tell the effects what happens.
class EffectsEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both effects and screen shake on; single cases switch them and put them back.
        settings_.setEffects(true, true);
        effects_ = Effects::addTo(*building_.scene);
        // Player at x 800, zombie at x 300 on the same row, 500 apart.
        player_ = building_.player(800.0f, 400.0f);
        zombie_ = building_.zombie("walker", 300.0f, 400.0f);
        // Held in place, away from the player: it neither walks into shots nor strikes.
        zombie_->getBody()->SetType(b2_staticBody);
        window_ = building_.window(500.0f, 100.0f, 50.0f, 100.0f);
    }

    /// A bullet of this damage spawned on the zombie, as one that has just reached it.
    void shootZombie(float damage)
    {
        auto bullet = std::make_unique<Bullet>();
        bullet->damage = damage;
        bullet->speed = 10.0f;
        bullet->lifeTime = 1.0f;
        bullet->setOwner(player_->handle());
        bullet->setHeading(0.0f);
        const sf::Vector2f at = zombie_->getPosition();
        bullet->setSpawnPosition(at.x, at.y);
        building_.scene->addObject(std::move(bullet));
        // One frame lets the scene meet the bullet on the zombie; the tests expect the hit's flash
        // and drops right after it.
        building_.harness.frame();
    }

    // Assigns through the reference getWeapon returns, replacing the carried weapon with the
    // registry's.
    void equip(const char* weapon) { player_->getWeapon() = WeaponRegistry::instance()->getWeapon(weapon); }

    /// One shot of the carried weapon.
    void fire()
    {
        // Held for one frame only, so the tests see exactly one shot and one muzzle flash.
        building_.harness.pressButton(sf::Mouse::Left);
        building_.harness.frame();
        building_.harness.releaseButton(sf::Mouse::Left);
    }

    std::size_t particles() const { return effects_->particles().count(); }
    std::size_t marks() const { return effects_->marks().count(); }

    // Declared before the building, so it is destroyed after it and the settings outlive every
    // actor.
    ScopedSettings settings_;
    BuildingSandbox building_;
    std::shared_ptr<Effects> effects_;
    Player* player_ = nullptr;
    Zombie* zombie_ = nullptr;
    Window* window_ = nullptr;
};
} // namespace

TEST_F(EffectsEventsTest, ShotsFlashAtTheMuzzleAndOnlyFastBulletsLeaveTracers)
{
    struct Case
    {
        const char* weapon;
        bool tracer;
    };
    // m9 and smg fire without a tracer, rifle and lmg with one.
    for (const Case& c : {Case{"m9", false}, Case{"smg", false}, Case{"rifle", true}, Case{"lmg", true}})
    {
        SCOPED_TRACE(c.weapon);
        equip(c.weapon);
        // Sixty idle frames let the last case's flash and tracer die out, as the two asserts below
        // require.
        building_.harness.frame(60);
        ASSERT_EQ(particles(), 0u);
        ASSERT_EQ(effects_->tracers().count(), 0u);
        fire();
        ASSERT_EQ(particles(), 1u) << "the flash";
        const Particle& flash = effects_->particles().at(0);
        EXPECT_EQ(flash.art, EffectArt::MUZZLE_FLASH);
        // At the barrel, ahead of the player's middle.
        const sf::Vector2f ahead = flash.position - player_->getPosition();
        // The flash sits about 27 units from the player's centre, within one unit either way.
        EXPECT_NEAR(std::hypot(ahead.x, ahead.y), 27.0f, 1.0f);
        EXPECT_EQ(effects_->tracers().count(), c.tracer ? 1u : 0u);
    }
}

TEST_F(EffectsEventsTest, HitsSprayBloodThatLandsAndKillsLeaveAPoolAndTheBody)
{
    // Damage 34 is treated as a hit, not a kill: no pool or body mark follows it, only splashes.
    shootZombie(34.0f);
    EXPECT_EQ(effects_->flashes().count(), 1u);
    const std::size_t hitDrops = particles();
    EXPECT_GT(hitDrops, 0u);
    EXPECT_EQ(marks(), 0u);
    building_.harness.frame(LANDED);
    EXPECT_EQ(particles(), 0u);
    EXPECT_EQ(marks(), hitDrops) << "every drop lands as a splash";
    EXPECT_EQ(effects_->flashes().count(), 0u) << "the flash is short";

    shootZombie(1000.0f);
    ASSERT_TRUE(zombie_->isDead());
    const std::size_t killDrops = particles();
    EXPECT_GT(killDrops, hitDrops);
    // The kill adds two marks at once, the pool first and then the body, after the hit's splashes,
    // since marks keep the order they came in.
    ASSERT_EQ(marks(), hitDrops + 2);
    const GroundMark& pool = effects_->marks().at(hitDrops);
    const GroundMark& body = effects_->marks().at(hitDrops + 1);
    EXPECT_EQ(pool.art, EffectArt::BLOOD_POOL);
    EXPECT_EQ(body.body, zombie_->getSprite()->getTexture()) << "the body is the zombie's picture";
    building_.harness.frame(LANDED);
    // The kill's own drops land as well, one mark each.
    EXPECT_EQ(marks(), hitDrops + 2 + killDrops);
}

TEST_F(EffectsEventsTest, BoardsSplinterWhenKnockedOffAndRaiseDustWhenRepaired)
{
    // Repairing a window that is already whole makes no dust.
    window_->repair(20.0f);
    EXPECT_EQ(particles(), 0u) << "nothing to repair";
    std::size_t splinters = 0;
    std::size_t firstBlow = 0;
    for (int blow = 1; blow <= 10; ++blow)
    {
        window_->damage(ZOMBIE_WINDOW_DAMAGE);
        // Works only because no frame is stepped between blows, so no earlier splinter has gone
        // yet.
        const std::size_t added = particles() - splinters;
        EXPECT_GT(added, 0u) << "blow " << blow;
        if (blow == 1)
            firstBlow = added;
        if (blow == 10)
        {
            EXPECT_GT(added, firstBlow) << "a burst as the last boards go";
        }
        splinters = particles();
    }
    // Ten blows strip the window; an eleventh finds no boards left to splinter.
    window_->damage(ZOMBIE_WINDOW_DAMAGE);
    EXPECT_EQ(particles(), splinters) << "no boards left to splinter";
    for (std::size_t i = 0; i < particles(); ++i)
        EXPECT_EQ(effects_->particles().at(i).art, EffectArt::SPLINTER);

    window_->repair(20.0f);
    // One repair adds exactly four particles, the first of them dust.
    ASSERT_EQ(particles(), splinters + 4);
    EXPECT_EQ(effects_->particles().at(splinters).art, EffectArt::DUST);
    // 120 frames outlast every splinter and dust particle.
    building_.harness.frame(120);
    EXPECT_EQ(particles(), 0u);
    EXPECT_EQ(marks(), 0u) << "splinters and dust leave nothing on the floor";
}

TEST_F(EffectsEventsTest, TheScreenShakesWhenThePlayerIsHurtOnlyWithBothSettings)
{
    struct Case
    {
        bool effects;
        bool screenShake;
        bool shakes;
    };
    // Only the case with both settings on shakes; either one off keeps the screen still.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}})
    {
        SCOPED_TRACE(testing::Message() << "effects " << c.effects << " shake " << c.screenShake);
        settings_.setEffects(c.effects, c.screenShake);
        player_->damage(ZOMBIE_PLAYER_DAMAGE);
        building_.harness.frame();
        EXPECT_EQ(effects_->shake().amplitude() > 0.0f, c.shakes);
        if (!c.shakes)
        {
            EXPECT_EQ(effects_->shake().offset(), sf::Vector2f());
        }
        // Turned back on and given 60 frames, so each case starts with no shake.
        settings_.setEffects(true, true);
        building_.harness.frame(60);
        ASSERT_EQ(effects_->shake().amplitude(), 0.0f) << "dies away within a second";
    }
}

TEST_F(EffectsEventsTest, OffTheyHearNothingAndWhatTheyHoldWaits)
{
    shootZombie(34.0f);
    const std::size_t drops = particles();
    ASSERT_GT(drops, 0u);

    // Effects off, shake left on: drops already in flight are frozen, not dropped.
    settings_.setEffects(false, true);
    building_.harness.frame(LANDED);
    EXPECT_EQ(particles(), drops) << "nothing moves while off";
    EXPECT_EQ(marks(), 0u);
    shootZombie(34.0f);
    window_->damage(ZOMBIE_WINDOW_DAMAGE);
    player_->damage(ZOMBIE_PLAYER_DAMAGE);
    EXPECT_EQ(particles(), drops) << "nor is anything new made";
    EXPECT_EQ(effects_->shake().amplitude(), 0.0f);

    settings_.setEffects(true, true);
    building_.harness.frame(LANDED);
    // Only the first hit's drops exist, so marks equal their count once stepping resumes.
    EXPECT_EQ(marks(), drops) << "the drops land once on again";
}

TEST_F(EffectsEventsTest, FlashesAndTracersLetGoOfWhatLeavesTheScene)
{
    equip("rifle");
    fire();
    ASSERT_EQ(effects_->tracers().count(), 1u);
    // Marks every bullet dead, so the tracer outlives the bullet it followed.
    for (std::size_t i = 0; i < building_.scene->getObjectCount(); ++i)
        if (building_.scene->getObject(i)->getType() == OBJECT_TYPE_BULLET)
            building_.scene->getObject(i)->setDead(true);
    building_.harness.frame();
    EXPECT_EQ(effects_->tracers().count(), 1u) << "the trail runs on into where the bullet stopped";
    // The trail fades for FADE_FRAMES frames and then goes.
    building_.harness.frame(Tracers::FADE_FRAMES);
    EXPECT_EQ(effects_->tracers().count(), 0u);

    // A killing hit: the zombie leaves the scene and its flash goes the next frame.
    shootZombie(1000.0f);
    ASSERT_EQ(effects_->flashes().count(), 1u);
    building_.harness.frame();
    EXPECT_EQ(effects_->flashes().count(), 0u) << "the zombie left before its flash was over";
}
