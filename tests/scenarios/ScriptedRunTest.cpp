/*
 * Plays two scripted games with a fixed seed through GameHarness and checks their outcome, then
 * checks that a second run repeats the first. In one, Marksman stands still and reloads an empty
 * clip each frame. It also aims with lead at the nearest zombie it can see within range and clicks
 * every fourth frame until round two begins. In the other, nothing is pressed until a game-over
 * notice appears. Player::currentPlayer and RoundCounter::current are global state that each
 * harness frame may change, so they are read afresh after every frame.
 */
#include "actors/Player.hpp"
#include "actors/Zombie.hpp"
#include "core/Camera.hpp"
#include "core/RenderWindowUser.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "hud/GameOverNotice.hpp"
#include "objects/PhysicalScene.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// A fixed seed makes both runs repeatable, which the tests check by running each twice.
constexpr unsigned SEED = 20240613;
/// Eighty seconds of play; both runs need under sixty with any seed tried (the first zombies take half a
/// minute to come).
constexpr int FRAME_LIMIT = 4800;
/// Shots are only tried at zombies this close: the pistol carries about 1000 px.
constexpr float SHOOTING_RANGE = 600.0f;
/// The pistol's bullets fly at 10 m/s.
constexpr float BULLET_SPEED = 10.0f * PIXELS_PER_METRE;

/// Reports whether a wall or door lies on a ray; bullets fly through everything else that matters.
class SightLine : public b2RayCastCallback
{
public:
    // Box2D steers the cast by the return value: 0 ends it at the first wall or door found, and -1
    // ignores the fixture, so sensors and all other objects never block the line. Fixtures are not
    // reported nearest first, which is why a flag is kept rather than a hit point.
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override
    {
        const int type = PhysicalObject::objectOf(fixture)->getType();
        if (!fixture->IsSensor() && (type == OBJECT_TYPE_WALL || type == OBJECT_TYPE_DOOR))
        {
            blocked = true;
            return 0.0f;
        }
        return -1.0f;
    }

    bool blocked = false;
};

/// Stands still and shoots the nearest zombie it can see, the way a player with a mouse would.
class Marksman
{
public:
    explicit Marksman(GameHarness& harness) : harness_(harness) {}

    void frame(int index)
    {
        // Whatever was pressed last frame is let go first, so a press and its release are always
        // one frame apart.
        releaseEverything();
        const Player* player = Player::currentPlayer;
        // Once the player is gone the harness still has to step, so the frame runs without input.
        if (!player)
        {
            harness_.frame();
            return;
        }
        const WeaponInfo& weapon = player->getWeapon();
        // R is pressed only when the clip is empty and no reload is under way, so it is not
        // pressed again during a reload.
        if (weapon.clip == 0 && !weapon.isReloading())
            press(sf::Keyboard::R);
        const Zombie* target = nearestVisibleZombie(player->getPosition());
        if (target)
        {
            const sf::Vector2f aim = lead(player->getPosition(), *target);
            const sf::Vector2i pixel = windowPixelOf(aim);
            harness_.moveCursor(pixel.x, pixel.y);
            const sf::Vector2u size = RenderWindowUser::getSize();
            // The cursor follows targets even off screen, but a click is sent only when the aimed
            // pixel lies inside the window and only on frames 0, 4, 8 and so on, so presses and
            // releases alternate.
            const bool onScreen = pixel.x >= 0 && pixel.y >= 0 && pixel.x < static_cast<int>(size.x) &&
                                  pixel.y < static_cast<int>(size.y);
            if (onScreen && index % CLICK_EVERY == 0)
                click();
        }
        harness_.frame();
    }

    int shotsTried = 0;

private:
    static constexpr int CLICK_EVERY = 4;

    void press(sf::Keyboard::Key key)
    {
        harness_.press(key);
        keyDown_ = true;
    }

    void click()
    {
        harness_.pressButton(sf::Mouse::Left);
        buttonDown_ = true;
        ++shotsTried;
    }

    // Only what was pressed is released; R is the only key this class presses.
    void releaseEverything()
    {
        if (keyDown_)
            harness_.release(sf::Keyboard::R);
        if (buttonDown_)
            harness_.releaseButton(sf::Mouse::Left);
        keyDown_ = false;
        buttonDown_ = false;
    }

    const Zombie* nearestVisibleZombie(sf::Vector2f from) const
    {
        const Scene* scene = harness_.scene();
        const Zombie* nearest = nullptr;
        // Starting best at SHOOTING_RANGE drops zombies at or beyond it, and the ray cast runs
        // only for a zombie nearer than the best so far.
        float best = SHOOTING_RANGE;
        for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        {
            const auto* zombie = dynamic_cast<const Zombie*>(scene->getObject(i));
            if (!zombie || zombie->isDead())
                continue;
            const sf::Vector2f to = zombie->getPosition();
            const float distance = std::hypot(to.x - from.x, to.y - from.y);
            if (distance < best && canSee(from, to))
            {
                best = distance;
                nearest = zombie;
            }
        }
        return nearest;
    }

    bool canSee(sf::Vector2f from, sf::Vector2f to) const
    {
        SightLine sight;
        const auto* scene = static_cast<const PhysicalScene*>(harness_.scene());
        // Box2D works in metres, so pixel positions are divided by PIXELS_PER_METRE before the
        // cast.
        scene->getWorld()->RayCast(&sight, b2Vec2(from.x / PIXELS_PER_METRE, from.y / PIXELS_PER_METRE),
                                   b2Vec2(to.x / PIXELS_PER_METRE, to.y / PIXELS_PER_METRE));
        return !sight.blocked;
    }

    /// Where the zombie will be when a bullet gets there.
    static sf::Vector2f lead(sf::Vector2f from, const Zombie& zombie)
    {
        const sf::Vector2f at = zombie.getPosition();
        // The flight time is distance over bullet speed, and the aim is the zombie's position
        // moved by its velocity for that long. At 400 px the bullet needs 400 / BULLET_SPEED
        // seconds, and the aim shifts by velocity times that.
        const float flight = std::hypot(at.x - from.x, at.y - from.y) / BULLET_SPEED;
        return at + zombie.getVelocity() * flight;
    }

    /// The window pixel under which the camera shows a world point.
    static sf::Vector2i windowPixelOf(sf::Vector2f world)
    {
        const Camera* camera = Camera::instance();
        const sf::Vector2f size = camera->getSize();
        // Maps the camera's view rectangle onto the whole window by scaling the offset from the
        // view's top-left corner by window size over view size on each axis. With a 1600-wide view
        // on an 800-wide window, a point 400 px right of the corner lands on pixel 200.
        const sf::Vector2f corner = camera->getCenter() - size / 2.0f;
        const sf::Vector2u window = RenderWindowUser::getSize();
        return {static_cast<int>(std::lround((world.x - corner.x) * static_cast<float>(window.x) / size.x)),
                static_cast<int>(std::lround((world.y - corner.y) * static_cast<float>(window.y) / size.y))};
    }

    GameHarness& harness_;
    bool keyDown_ = false;
    bool buttonDown_ = false;
};

int countNotices(const Scene* scene)
{
    int count = 0;
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (dynamic_cast<const GameOverNotice*>(scene->getObject(i)))
            ++count;
    return count;
}

struct MarksmanRun
{
    int frames = 0;
    std::uint32_t round = 0;
    float health = 0.0f;
    std::int32_t points = 0;
    int zombiesLeft = -1;
};

MarksmanRun runMarksman()
{
    GameHarness harness(SEED);
    Scene* scene = harness.startGame(LEVEL_FILE, false);
    Marksman marksman(harness);
    MarksmanRun run;
    // The loop stops at the frame limit, when the player is gone, or once the round counter
    // reaches 2. frames ends as the number of frames played because the index is post-incremented.
    while (run.frames < FRAME_LIMIT && Player::currentPlayer && RoundCounter::current->getRound() < 2)
        marksman.frame(run.frames++);
    run.round = RoundCounter::current->getRound();
    // If the player is gone, health and points keep their zero defaults.
    if (const Player* player = Player::currentPlayer)
    {
        run.health = player->getHealth();
        run.points = player->getPoints();
    }
    // Counted after the loop, so zero means no zombie was left when the loop ended.
    run.zombiesLeft = scene->countObjectsOfType(OBJECT_TYPE_ZOMBIE);
    return run;
}

struct LastStand
{
    int deathFrame = -1;
    bool deadPlayerListedInThatFrame = false;
    bool playerGoneTheFrameAfter = false;
    int notices = 0;
    std::string roundsText;
};

LastStand runStandingStill()
{
    GameHarness harness(SEED);
    Scene* scene = harness.startGame(LEVEL_FILE, false);
    LastStand run;
    // The loop stops at the first frame in which a game-over notice exists and records that
    // frame's index.
    for (int frame = 0; frame < FRAME_LIMIT && run.deathFrame < 0; ++frame)
    {
        harness.frame();
        if (countNotices(scene) > 0)
            run.deathFrame = frame;
    }
    if (run.deathFrame < 0)
        return run;
    // In the notice's frame the player must still be listed, dead and at zero health or below. One
    // frame later both the global pointer and the scene's player objects must be gone.
    run.deadPlayerListedInThatFrame = Player::currentPlayer && Player::currentPlayer->isDead() &&
                                      Player::currentPlayer->getHealth() <= 0.0f;
    harness.frame();
    run.playerGoneTheFrameAfter =
        Player::currentPlayer == nullptr && scene->countObjectsOfType(OBJECT_TYPE_PLAYER) == 0;
    run.notices = countNotices(scene);
    // If several notices existed, the last one's text would be kept; the test expects exactly one.
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (const auto* notice = dynamic_cast<const GameOverNotice*>(scene->getObject(i)))
            run.roundsText = notice->getRoundsText().getString().toAnsiString();
    return run;
}
} // namespace

TEST(ScriptedRunTest, MarksmanShootsTheFirstRoundDownAndReachesRoundTwo)
{
    const MarksmanRun run = runMarksman();
    ASSERT_LT(run.frames, FRAME_LIMIT);
    EXPECT_EQ(run.round, 2u);
    EXPECT_GT(run.health, 0.0f) << "survived";
    EXPECT_EQ(run.zombiesLeft, 0);
    // Six walkers of 70 health, three pistol hits each: two paying 10 and the kill paying 60.
    EXPECT_EQ(run.points, 6 * (2 * 10 + 60));

    // The second run must match frame count, points and health exactly, with health compared by
    // exact float equality so any divergence in the simulation shows.
    const MarksmanRun again = runMarksman();
    EXPECT_EQ(again.frames, run.frames) << "the same seed plays the same game";
    EXPECT_EQ(again.points, run.points);
    EXPECT_EQ(again.health, run.health);
}

TEST(ScriptedRunTest, PlayerWhoStandsStillDiesAndTheGameOverNoticeComes)
{
    const LastStand run = runStandingStill();
    ASSERT_GE(run.deathFrame, 0) << "still alive after " << FRAME_LIMIT << " frames";
    EXPECT_TRUE(run.deadPlayerListedInThatFrame);
    EXPECT_TRUE(run.playerGoneTheFrameAfter);
    EXPECT_EQ(run.notices, 1);
    EXPECT_EQ(run.roundsText, "You Survived 1 Round");

    // Only the death frame is compared for the repeated run.
    EXPECT_EQ(runStandingStill().deathFrame, run.deathFrame) << "the same seed plays the same game";
}
