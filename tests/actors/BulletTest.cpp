/*
 * Tests how a bullet fired into a sandbox scene lives, moves, spreads and collides, driving the
 * game one update at a time through the harness. The fixture starts a sandbox before each test,
 * and `launch` builds each bullet from a `Shot`, adds it to that scene and hands back a pointer
 * the scene owns. Each update is a sixtieth of a second. A bullet that dies stays in the scene for
 * that update and is removed at the next one, so counts are checked on both sides of that step.
 */
#include "actors/Bullet.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/Window.hpp"
#include "core/SceneManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace
{
constexpr const char* BULLET_IMAGE = "data/images/bullets/m9.png";
// A heading in degrees; heading 0 is up and angles turn counter-clockwise, so 270 points along +x.
constexpr float RIGHT = 270.0f;

// With the defaults a bullet lives 2 s, which is 120 updates, longer than any test here runs one,
// so only the lifetime test sees a bullet expire.
struct Shot
{
    float x = 100.0f;
    float y = 300.0f;
    float heading = 0.0f;
    float speed = 10.0f;
    float lifeTime = 2.0f;
    float spread = 0.0f;
};

class BulletTest : public ::testing::Test
{
protected:
    void SetUp() override { scene_ = harness_.startSandbox(); }

    // The spread is set before the heading because `setHeading` is where the spread deviation is
    // applied, as the spread test shows. The spawn position comes last.
    Bullet* launch(const Shot& shot)
    {
        auto bullet = std::make_unique<Bullet>();
        bullet->setImage(BULLET_IMAGE);
        bullet->speed = shot.speed;
        bullet->lifeTime = shot.lifeTime;
        bullet->spreadAngle = shot.spread;
        bullet->setHeading(shot.heading);
        bullet->setSpawnPosition(shot.x, shot.y);
        return scene_->addObject(std::move(bullet));
    }

    // Dead bullets still count here until the update after their death removes them.
    int bullets() const { return scene_->countObjectsOfType(OBJECT_TYPE_BULLET); }

    GameHarness harness_;
    SandboxScene* scene_ = nullptr;
};
} // namespace

TEST_F(BulletTest, DiesInTheUpdateItsLifetimeRunsOutAndLeavesAtTheNext)
{
    struct Case
    {
        float lifeTime;
        int deadInUpdate;
    };
    // Part of a frame counts for nothing, and anything shorter than one frame still lives through one update.
    const Case cases[] = {{0.5f, 30}, {1.0f, 60}, {0.025f, 1}, {0.01f, 1}, {0.0f, 1}, {-3.0f, 1}};
    // For 0.5 s, 0.5 × 60 = 30, so the bullet is alive after 29 updates, dead after the 30th and
    // gone after the 31st. For 0.025 s, 1.5 updates floor to one, and zero or negative lifetimes
    // also die in the first update.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.lifeTime);
        Shot shot;
        shot.lifeTime = c.lifeTime;
        Bullet* bullet = launch(shot);
        harness_.frame(c.deadInUpdate - 1);
        ASSERT_EQ(bullets(), 1);
        EXPECT_FALSE(bullet->isDead());
        harness_.frame();
        ASSERT_EQ(bullets(), 1);
        EXPECT_TRUE(bullet->isDead());
        harness_.frame();
        EXPECT_EQ(bullets(), 0);
    }
}

TEST_F(BulletTest, LaunchesAlongItsHeadingAtItsSpeedInMetresPerSecond)
{
    struct Case
    {
        float heading;
        float vx;
        float vy;
    };
    // Heading 0 is up the screen and angles turn counter-clockwise.
    const Case cases[] = {
        {0.0f, 0.0f, -10.0f}, {RIGHT, 10.0f, 0.0f}, {90.0f, -10.0f, 0.0f}, {180.0f, 0.0f, 10.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.heading);
        Shot shot;
        shot.heading = c.heading;
        Bullet* bullet = launch(shot);
        // The body's velocity is in metres per second, while scene positions are in pixels.
        const b2Vec2 velocity = bullet->getBody()->GetLinearVelocity();
        EXPECT_NEAR(velocity.x, c.vx, 1e-3);
        EXPECT_NEAR(velocity.y, c.vy, 1e-3);

        // One update moves the bullet by velocity × PIXELS_PER_METRE / 60 pixels.
        harness_.frame();
        EXPECT_NEAR(bullet->getPosition().x, shot.x + c.vx * PIXELS_PER_METRE / 60.0f, 0.01);
        EXPECT_NEAR(bullet->getPosition().y, shot.y + c.vy * PIXELS_PER_METRE / 60.0f, 0.01);
        // The bullet is killed and stepped once so that it leaves the scene before the next case
        // fires.
        bullet->setDead(true);
        harness_.frame();
    }
}

TEST_F(BulletTest, SpreadDeviatesAtMostHalfTheAngleEitherSide)
{
    float lowest = 360.0f;
    float highest = -360.0f;
    for (int i = 0; i < 2000; ++i)
    {
        // This bullet is never added to a scene; `setHeading` alone draws the random deviation,
        // and 2000 draws test the range it keeps to.
        Bullet bullet;
        bullet.spreadAngle = 10.0f;
        bullet.setHeading(45.0f);
        lowest = std::min(lowest, bullet.getHeading());
        highest = std::max(highest, bullet.getHeading());
    }
    EXPECT_GE(lowest, 40.0f - 1e-4f);
    EXPECT_LE(highest, 50.0f + 1e-4f);
    // The whole range is used, not a sliver of it.
    EXPECT_LT(lowest, 41.0f);
    EXPECT_GT(highest, 49.0f);
}

TEST_F(BulletTest, WallStopsABulletThatTouchesIt)
{
    auto wall = std::make_unique<Wall>();
    wall->setSize(50.0f, 100.0f);
    scene_->addObject(std::move(wall))->setPosition(300.0f, 250.0f);
    Shot shot;
    shot.heading = RIGHT;
    Bullet* bullet = launch(shot);

    float furthest = shot.x;
    // At most 60 updates (one second) are run, and the loop stops in the update the wall kills the
    // bullet.
    for (int frame = 0; frame < 60 && !bullet->isDead(); ++frame)
    {
        harness_.frame();
        furthest = std::max(furthest, bullet->getPosition().x);
    }
    ASSERT_TRUE(bullet->isDead());
    harness_.frame();
    EXPECT_EQ(bullets(), 0);
    // The wall's left face is at 300 and the bullet's radius 5.
    EXPECT_GT(furthest, 280.0f);
    EXPECT_LT(furthest, 300.0f);
}

TEST_F(BulletTest, PassesThroughThePlayerAndWindows)
{
    struct Case
    {
        std::string name;
        std::function<Object*(Scene*)> place;
    };
    const Case cases[] = {
        {"player",
         [](Scene* scene) -> Object*
         {
             WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
             Player* player = scene->addObject(std::make_unique<Player>());
             player->setPosition(325.0f, 300.0f);
             return player;
         }},
        {"window",
         [](Scene* scene) -> Object*
         {
             auto window = std::make_unique<Window>();
             window->setSize(50.0f, 100.0f);
             Window* added = scene->addObject(std::move(window));
             added->setPosition(300.0f, 250.0f);
             return added;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets its own sandbox, so the player from the first case is not in the window
        // case.
        SceneManager::instance()->popAll();
        scene_ = harness_.startSandbox();
        Object* obstacle = c.place(scene_);
        const sf::Vector2f obstaclePosition = obstacle->getPosition();
        Shot shot;
        shot.heading = RIGHT;
        Bullet* bullet = launch(shot);

        // 40 updates at 1000 pixels a second, which is the default 10 m/s, take the bullet from x
        // 100 to about 766.7. That is well past both obstacles, which lie across its line at y
        // 300.
        harness_.frame(40);
        ASSERT_EQ(bullets(), 1);
        EXPECT_FALSE(bullet->isDead());
        EXPECT_NEAR(bullet->getPosition().x, shot.x + 40.0f * 1000.0f / 60.0f, 1.0f);
        EXPECT_NEAR(bullet->getPosition().y, shot.y, 0.01f);
        EXPECT_NEAR(obstacle->getPosition().x, obstaclePosition.x, 0.01f) << "not pushed either";
        EXPECT_NEAR(obstacle->getPosition().y, obstaclePosition.y, 0.01f);
    }
}
