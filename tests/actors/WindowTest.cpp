/*
 * Tests boarded windows in a BuildingSandbox: how their health, break state and fading sprite
 * follow damage, how they block zombies and the player, and how repair restores them. The helpers
 * read the window's non-sensor board fixture, its sprite alpha, and the frames at which its health
 * fell. Zombie attack timing is measured by counting frames between drops in health, with each
 * harness frame being one physics step. Every test builds its own sandbox, so no state carries
 * between them.
 */
#include "actors/Window.hpp"

#include "actors/Player.hpp"
#include "actors/Zombie.hpp"
#include "support/BuildingSandbox.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The filter mask the board fixture is expected to carry while intact, compared as a value only.
constexpr std::uint16_t BOARDS_INTACT_MASK = 0xDFFF;
// The filter mask expected on the board fixture once the window is broken.
constexpr std::uint16_t BOARDS_BROKEN_MASK = 0x8000;

// A window 50 wide in a wall running down the level at x 400..450: boards 200..300, reach 175..325.
constexpr float WINDOW_X = 400.0f;
constexpr float WINDOW_Y = 200.0f;
constexpr float WINDOW_W = 50.0f;
constexpr float WINDOW_H = 100.0f;
constexpr float RADIUS = 25.0f;

// The window body has a sensor for reach and a solid board fixture; this returns the first
// non-sensor fixture, or nullptr if the body has none.
const b2Fixture* boardsOf(const Window* window)
{
    for (const b2Fixture* fixture = window->getBody()->GetFixtureList(); fixture;
         fixture = fixture->GetNext())
        if (!fixture->IsSensor())
            return fixture;
    return nullptr;
}

int alphaOf(const Window* window)
{
    // Sprite alpha in the 0 to 255 range, which falls as the boards lose health.
    return window->getSprite()->getColor().a;
}

/// Frames at which the window lost health, counted from the first frame run here.
std::vector<int> blowFrames(BuildingSandbox& building, const Window* window, int blows, int maxFrames)
{
    // Health is compared with the previous frame only, so one frame records one blow, however much
    // health was lost. Fewer than `blows` frames come back if maxFrames runs out first; frame
    // numbers start at 1.
    std::vector<int> frames;
    float health = window->getHealth();
    for (int frame = 1; frame <= maxFrames && static_cast<int>(frames.size()) < blows; ++frame)
    {
        building.harness.frame();
        if (window->getHealth() < health)
            frames.push_back(frame);
        health = window->getHealth();
    }
    return frames;
}
} // namespace

TEST(WindowTest, TenBlowsOfTenBreakTheBoardsAndFadeThemOut)
{
    BuildingSandbox building;
    Window* window = building.window(WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H);
    const b2Fixture* boards = boardsOf(window);
    ASSERT_NE(boards, nullptr);

    int previousAlpha = 255;
    // Each blow takes 10 from 100, so the window breaks on the tenth blow exactly.
    for (int blow = 1; blow <= 10; ++blow)
    {
        window->damage(ZOMBIE_WINDOW_DAMAGE);
        building.harness.frame();
        EXPECT_FLOAT_EQ(window->getHealth(), 100.0f - 10.0f * blow) << "blow " << blow;
        EXPECT_EQ(window->isBroken(), blow == 10) << "blow " << blow;
        EXPECT_EQ(boards->GetFilterData().maskBits, blow < 10 ? BOARDS_INTACT_MASK : BOARDS_BROKEN_MASK)
            << "blow " << blow;
        EXPECT_LT(alphaOf(window), previousAlpha) << "blow " << blow;
        previousAlpha = alphaOf(window);
        if (blow == 5)
        {
            // At half health, 50 of 100, the alpha is 127, which is 255 scaled by half and
            // truncated.
            EXPECT_EQ(alphaOf(window), 127);
        }
    }
    EXPECT_EQ(alphaOf(window), 0);

    // Damage past zero leaves health at 0 rather than going negative.
    window->damage(ZOMBIE_WINDOW_DAMAGE);
    EXPECT_FLOAT_EQ(window->getHealth(), 0.0f);
}

TEST(WindowTest, ZombieBeatsItsWayThroughTheBoardsThatStillStopThePlayer)
{
    BuildingSandbox building;
    // Walls above (y 0 to 200) and below (y 300 to 800) the window leave the window as the only
    // way through the wall at x 400 to 450.
    building.wall(WINDOW_X, 0.0f, WINDOW_W, WINDOW_Y);
    Window* window = building.window(WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H);
    building.wall(WINDOW_X, WINDOW_Y + WINDOW_H, WINDOW_W, 800.0f - WINDOW_Y - WINDOW_H);
    Player* player = building.player(800.0f, 250.0f);
    // The zombie starts left of the wall and the player right of it, so the zombie's chase leads
    // through the window.
    Zombie* zombie = building.zombie("walker", 250.0f, 250.0f);

    float furthestWhileBoarded = 0.0f;
    // The loop stops once the zombie is past x 500, beyond the wall, or after 1500 frames.
    for (int frame = 0; frame < 1500 && zombie->getPosition().x < 500.0f; ++frame)
    {
        building.harness.frame();
        if (!window->isBroken())
            furthestWhileBoarded = std::max(furthestWhileBoarded, zombie->getPosition().x);
    }
    EXPECT_TRUE(window->isBroken());
    // A zombie of radius 25 touching the boards at x 400 has its centre at 375; it must come
    // within 5 px of that.
    EXPECT_GT(furthestWhileBoarded, WINDOW_X - RADIUS - 5.0f) << "the zombie reached the boards";
    // While the boards stood, the zombie never got more than 2 px past contact.
    EXPECT_LT(furthestWhileBoarded, WINDOW_X - RADIUS + 2.0f) << "the boards held while they stood";
    ASSERT_GE(zombie->getPosition().x, 500.0f) << "the zombie climbed through";

    // The dead zombie is cleared in the next frame, so only the walls and the window remain
    // between the player and the left side.
    zombie->setDead(true);
    building.harness.frame();
    building.harness.press(sf::Keyboard::A);
    building.harness.frame(120);
    // Walking left for 120 frames, the player stops with its centre near 475, the right face of
    // the broken boards plus its radius.
    EXPECT_GT(player->getPosition().x, WINDOW_X + WINDOW_W + RADIUS - 1.0f);
    EXPECT_LT(player->getPosition().x, WINDOW_X + WINDOW_W + RADIUS + 5.0f) << "the player walked up to it";
}

TEST(WindowTest, PressingOnTheBoardsBreaksThemTwiceAsFastAsStandingInReach)
{
    struct Case
    {
        const char* what;
        float zombieX;
        bool withPlayer;
        int shortest, longest;
    };
    // Each touching fixture of the window runs the zombie's one-second attack timer once per step.
    const Case cases[] = {
        {"pressing on the boards", WINDOW_X - RADIUS - 35.0f, true, 29, 32},
        {"in reach of the sensor only", WINDOW_X - RADIUS - 15.0f, false, 61, 61},
    };
    for (const Case& c : cases)
    {
        BuildingSandbox building;
        Window* window = building.window(WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H);
        if (c.withPlayer)
            building.player(800.0f, 250.0f);
        building.zombie("walker", c.zombieX, 250.0f);

        const std::vector<int> frames = blowFrames(building, window, 5, 600);

        ASSERT_EQ(frames.size(), 5u) << c.what;
        // Only the gaps between consecutive blows are checked, not when the first one lands.
        for (std::size_t i = 1; i < frames.size(); ++i)
        {
            EXPECT_GE(frames[i] - frames[i - 1], c.shortest) << c.what;
            EXPECT_LE(frames[i] - frames[i - 1], c.longest) << c.what;
        }
    }
}

TEST(WindowTest, RepairBringsTheBoardsBackAndPushesOutAZombieStandingInThem)
{
    BuildingSandbox building;
    Window* window = building.window(WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H);
    // Damage equal to the maximum health breaks the window outright.
    window->damage(window->getMaxHealth());
    const sf::Vector2f centre(WINDOW_X + WINDOW_W / 2.0f, WINDOW_Y + WINDOW_H / 2.0f);
    Zombie* zombie = building.zombie("walker", centre.x, centre.y);
    // After three frames the zombie is still at the centre, so broken boards do not push it out.
    building.harness.frame(3);
    ASSERT_LT(std::abs(zombie->getPosition().x - centre.x), 1.0f)
        << "broken boards let the zombie stand in them";

    window->repair(REPAIR_AMOUNT);
    // A repair from 0 is expected to leave exactly 20 health, and the intact mask comes back at
    // once.
    EXPECT_FLOAT_EQ(window->getHealth(), 20.0f);
    EXPECT_FALSE(window->isBroken());
    EXPECT_EQ(boardsOf(window)->GetFilterData().maskBits, BOARDS_INTACT_MASK);

    // Distance from the zombie's centre to the boards, against its radius.
    auto gap = [&]
    {
        const sf::Vector2f p = zombie->getPosition();
        // The distance from a point to the boards' rectangle: on each axis, the excess beyond the
        // half-size, or 0 when inside that span.
        const float dx = std::max(std::abs(p.x - centre.x) - WINDOW_W / 2.0f, 0.0f);
        const float dy = std::max(std::abs(p.y - centre.y) - WINDOW_H / 2.0f, 0.0f);
        return std::sqrt(dx * dx + dy * dy);
    };
    int frames = 0;
    // The zombie counts as pushed out once its gap to the boards is within 1.5 px of its radius.
    // The 60-frame cap keeps the loop finite if that never happens.
    while (gap() < RADIUS - 1.5f && frames < 60)
    {
        building.harness.frame();
        ++frames;
    }
    EXPECT_LE(frames, 10);
    EXPECT_GE(gap(), RADIUS - 1.5f);
}
