/*
 * Tests zombie behaviour in a sandbox scene with no walls, over a 2000-by-2000 navigation grid.
 * The fixture's SetUp loads weapons, sizes the shared LevelGraph singleton, clears every scene and
 * starts a new sandbox. It adds zombies and players through the scene, which returns raw pointers
 * to them. Bullets are spawned directly on a zombie to act as hits. The tests cover attack timing
 * against a player, points paid per hit and per kill, the replanning period, strength scaling,
 * behaviour with no path, and top walking speed. Looped cases call SetUp again by hand to start
 * from a clean scene.
 */
#include "actors/Zombie.hpp"

#include "actors/Bullet.hpp"
#include "actors/Player.hpp"
#include "core/SceneManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/nav/LevelGraph.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace
{
// Image path for the walker zombie, given to every zombie this fixture adds.
constexpr const char* WALKER_IMAGE = "data/images/zombies/walker.png";

/// Zombies and a player in an empty world over an open navigation grid.
class ZombieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The weapons are loaded before any player is added in a test.
        WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
        LevelGraph* graph = LevelGraph::instance();
        // LevelGraph is a singleton, so its cell and level size are set again on every SetUp; a
        // test that shrinks the level, as one below does, would otherwise leave it changed.
        graph->setCellSize(LevelGraph::CELL_SIZE, LevelGraph::CELL_SIZE);
        graph->setLevelSize(2000.0f, 2000.0f);
        // Cases in a loop start over from here.
        SceneManager::instance()->popAll();
        // scene_ points into the scene started here and stays valid until the next SetUp pops
        // every scene.
        scene_ = harness_.startSandbox();
    }

    /// A default zombie: 100 health, force 4, 10 points a hit and 100 for the kill.
    Zombie* addZombie(float x, float y, float strength = 1.0f)
    {
        auto zombie = std::make_unique<Zombie>();
        zombie->setImage(WALKER_IMAGE);
        zombie->scaleStrength(strength);
        // The scene takes ownership of the zombie; only the returned raw pointer is kept. The
        // position is set on that pointer.
        Zombie* added = scene_->addObject(std::move(zombie));
        added->setPosition(x, y);
        return added;
    }

    Player* addPlayer(float x, float y)
    {
        Player* player = scene_->addObject(std::make_unique<Player>());
        player->setPosition(x, y);
        return player;
    }

    /// A bullet of the given damage spawned on the zombie, as one that has just reached it.
    Bullet* shoot(const Zombie* zombie, const PlayerHandle& owner, float damage)
    {
        auto bullet = std::make_unique<Bullet>();
        bullet->damage = damage;
        bullet->speed = 10.0f;
        bullet->lifeTime = 1.0f;
        bullet->setOwner(owner);
        // Placed at the zombie's own position, the bullet overlaps it in the very next frame.
        bullet->setHeading(0.0f);
        const sf::Vector2f at = zombie->getPosition();
        bullet->setSpawnPosition(at.x, at.y);
        return scene_->addObject(std::move(bullet));
    }

    int count(int type) const { return scene_->countObjectsOfType(type); }

    GameHarness harness_;
    SandboxScene* scene_ = nullptr;
};
} // namespace

TEST_F(ZombieTest, StrikesATouchingPlayerOnceEveryAttackInterval)
{
    // A static body cannot be pushed away, so the contact lasts for all 200 frames.
    Player* player = addPlayer(500.0f, 500.0f);
    // Pinned, so that the pushing zombie stays in contact.
    player->getBody()->SetType(b2_staticBody);
    // The zombie starts 48 px to the left of the player.
    addZombie(452.0f, 500.0f);

    std::vector<int> blows;
    float health = player->getHealth();
    std::optional<float> afterFirst;
    for (int frame = 1; frame <= 200; ++frame)
    {
        harness_.frame();
        if (player->getHealth() < health)
        {
            blows.push_back(frame);
            if (!afterFirst)
                afterFirst = player->getHealth();
        }
        health = player->getHealth();
    }
    // The attack timer starts at a full second, 61 single-precision steps, and restarts at each blow.
    EXPECT_EQ(blows, (std::vector<int>{61, 122, 183}));
    ASSERT_TRUE(afterFirst.has_value());
    // The first blow takes ZOMBIE_PLAYER_DAMAGE from the player's starting 100.
    EXPECT_FLOAT_EQ(*afterFirst, 100.0f - ZOMBIE_PLAYER_DAMAGE);
}

TEST_F(ZombieTest, BulletsPayForEachHitAndThenForTheKill)
{
    Player* player = addPlayer(1200.0f, 500.0f);
    Zombie* zombie = addZombie(500.0f, 500.0f);
    struct Step
    {
        float health;
        std::int32_t points;
    };
    // 34 damage per hit: 100 becomes 66, then 32, then -2. Each hit pays 10 points, so the third
    // hit earns 10 plus the 100 kill award, for a total of 120.
    const Step steps[] = {{66.0f, 10}, {32.0f, 20}, {-2.0f, 120}};
    for (const Step& step : steps)
    {
        Bullet* bullet = shoot(zombie, player->handle(), 34.0f);
        harness_.frame();
        EXPECT_TRUE(bullet->isDead()) << "spent on the zombie";
        EXPECT_FLOAT_EQ(zombie->getHealth(), step.health);
        EXPECT_EQ(player->getPoints(), step.points);
        EXPECT_EQ(player->getKills(), step.health <= 0.0f ? 1 : 0);
    }
    EXPECT_TRUE(zombie->isDead());
    // The dead zombie stays counted until the next frame removes it, together with the spent
    // bullets.
    EXPECT_EQ(count(OBJECT_TYPE_ZOMBIE), 1);
    harness_.frame();
    EXPECT_EQ(count(OBJECT_TYPE_ZOMBIE), 0);
    EXPECT_EQ(count(OBJECT_TYPE_BULLET), 0);
    EXPECT_EQ(player->getPoints(), 120);
}

TEST_F(ZombieTest, TwoBulletsInTheKillingStepEachPayForTheKill)
{
    Player* player = addPlayer(1200.0f, 500.0f);
    Zombie* zombie = addZombie(500.0f, 500.0f);
    // Each 34-damage bullet is enough on its own to kill a zombie at 20 health. Both arrive in the
    // same step, both pay the kill award, and the kill count still rises by one.
    zombie->setHealth(20.0f);
    Bullet* first = shoot(zombie, player->handle(), 34.0f);
    Bullet* second = shoot(zombie, player->handle(), 34.0f);
    harness_.frame();
    EXPECT_TRUE(first->isDead());
    EXPECT_TRUE(second->isDead());
    EXPECT_TRUE(zombie->isDead());
    EXPECT_EQ(player->getPoints(), 2 * zombie->getPointsForKill());
    EXPECT_EQ(player->getKills(), 1) << "one zombie, one kill";
    harness_.frame();
    EXPECT_EQ(count(OBJECT_TYPE_ZOMBIE), 0);
    EXPECT_EQ(player->getPoints(), 200);
}

TEST_F(ZombieTest, PointsEarnedCountWhatWasSpentAndNoDebts)
{
    Player* player = addPlayer(1200.0f, 500.0f);
    Zombie* zombie = addZombie(500.0f, 500.0f);
    shoot(zombie, player->handle(), 34.0f);
    harness_.frame();
    // The 10 earned by the first hit is spent, then 50 is taken away: 10 - 10 - 50 + 10 from the
    // second hit gives -40. Points earned count only the two positive awards, 20.
    player->setPoints(player->getPoints() - 10);
    player->addPoints(-50);
    shoot(zombie, player->handle(), 34.0f);
    harness_.frame();
    EXPECT_EQ(player->getPoints(), -40);
    EXPECT_EQ(player->getPointsEarned(), 20) << "spending and negative awards earn nothing";
}

TEST_F(ZombieTest, BulletOfARemovedPlayerStillHurtsAndPaysNobody)
{
    Player* player = addPlayer(1200.0f, 500.0f);
    Zombie* zombie = addZombie(500.0f, 500.0f);
    const PlayerHandle owner = player->handle();
    // The dead player is removed in the next frame, which also clears Player::currentPlayer.
    player->setDead(true);
    harness_.frame();
    ASSERT_EQ(count(OBJECT_TYPE_PLAYER), 0);
    ASSERT_EQ(Player::currentPlayer, nullptr);

    Bullet* bullet = shoot(zombie, owner, 34.0f);
    // The handle of a removed player resolves to no owner; damage still lands, 100 becoming 66,
    // and no points are paid.
    EXPECT_EQ(bullet->getOwner(), nullptr);
    harness_.frame();
    EXPECT_TRUE(bullet->isDead());
    EXPECT_FLOAT_EQ(zombie->getHealth(), 66.0f);
    harness_.frame();
    EXPECT_EQ(count(OBJECT_TYPE_BULLET), 0);
}

TEST_F(ZombieTest, ReplansEverySecondWhenFarAndMoreOftenWhenNear)
{
    struct Case
    {
        float manhattan;
        int period;
    };
    // 1 s and 0.3 s in single-precision steps; "near" is under 800 px.
    const Case cases[] = {{300.0f, 18}, {790.0f, 18}, {810.0f, 61}, {1200.0f, 61}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.manhattan);
        // SetUp is run again by hand so each case starts from a fresh scene and grid.
        SetUp();
        Zombie* zombie = addZombie(100.0f, 100.0f);
        // A zombie that stays put: only replanning can change where its path ends.
        zombie->getBody()->SetType(b2_staticBody);
        // Zombie at (100, 100), player at (110, 90 + manhattan), giving a Manhattan distance of 10
        // + (manhattan - 10) = manhattan. Adding the slide to x and subtracting it from y keeps
        // that sum fixed.
        Player* player = addPlayer(110.0f, 100.0f + c.manhattan - 10.0f);

        // The player slides along the Manhattan circle, a new goal cell at every replan.
        std::vector<int> replans;
        std::optional<sf::Vector2f> goal;
        for (int frame = 1; frame <= 1 + 3 * c.period; ++frame)
        {
            const float slide = 4.0f * static_cast<float>(frame);
            player->setPosition(110.0f + slide, 100.0f + c.manhattan - 10.0f - slide);
            harness_.frame();
            const std::vector<sf::Vector2f>& path = zombie->getPath();
            ASSERT_FALSE(path.empty());
            // A replan is detected only by the path's last point moving, which the sliding player
            // makes happen at every replan.
            if (!goal || path.back() != *goal)
                replans.push_back(frame);
            goal = path.back();
        }
        EXPECT_EQ(replans, (std::vector<int>{1, 1 + c.period, 1 + 2 * c.period, 1 + 3 * c.period}));
        harness_.frame();
    }
}

TEST_F(ZombieTest, ScaledStrengthRaisesHealthAndSteeringForce)
{
    Player* player = addPlayer(500.0f, 500.0f);
    player->getBody()->SetType(b2_staticBody);
    Zombie* plain = addZombie(500.0f, 300.0f);
    Zombie* scaled = addZombie(500.0f, 700.0f, 1.2f);
    EXPECT_FLOAT_EQ(scaled->getHealth(), 120.0f);
    EXPECT_FLOAT_EQ(scaled->getMaxHealth(), 120.0f);
    // Strength 1.2 scales health from 100 to 120 and force from 4 to 4.8.
    EXPECT_FLOAT_EQ(scaled->getSpeed(), 4.8f);

    // One step from rest under a force F: v = F h / m, then damped by 1 / (1 + h c).
    harness_.frame();
    const float h = 1.0f / 60.0f;
    const b2Body* body = scaled->getBody();
    // With h = 1/60, one step from rest gives a speed of 4.8 h / m, divided by the damping factor
    // 1 + h times the damping.
    const float expected = 4.8f * h / body->GetMass() / (1.0f + h * body->GetLinearDamping());
    const float scaledSpeed = body->GetLinearVelocity().Length();
    const float plainSpeed = plain->getBody()->GetLinearVelocity().Length();
    EXPECT_NEAR(scaledSpeed, expected, expected * 1e-4f);
    // With equal mass and damping, the speed ratio equals the force ratio, 1.2.
    EXPECT_NEAR(scaledSpeed / plainSpeed, 1.2f, 1e-4f);
    // Both head for the player between them.
    EXPECT_LT(scaled->getBody()->GetLinearVelocity().y, 0.0f);
    EXPECT_GT(plain->getBody()->GetLinearVelocity().y, 0.0f);
}

TEST_F(ZombieTest, WithoutAPathItPushesNowhereAndComesToRest)
{
    struct Case
    {
        const char* name;
        bool withPlayer;
    };
    // No player to chase, or a player but a grid with no cells to search.
    const Case cases[] = {{"no player", false}, {"no path to the player", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.withPlayer)
        {
            // A level of size zero leaves the grid with no cells, so no path to the player can be
            // found.
            LevelGraph::instance()->setLevelSize(0.0f, 0.0f);
            addPlayer(1500.0f, 500.0f);
        }
        Zombie* zombie = addZombie(500.0f, 500.0f);
        // The zombie starts at 300 px/s to the right, so the test shows coasting under damping
        // with no steering force.
        zombie->setVelocity(300.0f, 0.0f);
        harness_.frame(120);
        EXPECT_TRUE(zombie->getPath().empty());
        const sf::Vector2f rest = zombie->getPosition();
        EXPECT_GT(rest.x, 510.0f) << "it coasted";
        EXPECT_NEAR(rest.y, 500.0f, 0.01f);
        harness_.frame(60);
        // After 60 more frames the position has not moved by even 0.01 px, so the zombie is at
        // rest.
        EXPECT_NEAR(zombie->getPosition().x, rest.x, 0.01f);
        EXPECT_NEAR(zombie->getPosition().y, rest.y, 0.01f);
        EXPECT_LT(zombie->getBody()->GetLinearVelocity().Length(), 1e-4f);
    }
}

TEST_F(ZombieTest, WalksAtTheTunedTopSpeed)
{
    // Four newtons against the damping tuned to 10: 170 px/s (a plain 10 in the physics engine: 204).
    Player* player = addPlayer(1900.0f, 1000.0f);
    player->getBody()->SetType(b2_staticBody);
    Zombie* zombie = addZombie(200.0f, 1000.0f);
    // The first second lets the zombie reach its top speed; only the second second is measured.
    harness_.frame(60);
    const float before = zombie->getPosition().x;
    harness_.frame(60);
    EXPECT_NEAR(zombie->getPosition().x - before, 170.0f, 2.0f) << "pixels walked in the second second";
    // The player is at the same height, so the walk stays on y 1000.
    EXPECT_NEAR(zombie->getPosition().y, 1000.0f, 1.0f);
}
