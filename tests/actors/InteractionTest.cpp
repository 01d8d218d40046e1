/*
 * Each test builds a BuildingSandbox holding a door, window or weapon pickup and a player beside
 * it, steps its harness a few frames, and then reads the interaction prompt through
 * Message::current or the window's health. The first test checks the prompt's wording and price
 * for each kind of thing. The second checks where the player's circle must stand for a prompt to
 * show. The third checks how a held F repairs a broken window over time. Every case gets a new
 * sandbox, so no prompt or damage carries over from one case to the next.
 */
#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "hud/Message.hpp"
#include "support/BuildingSandbox.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Doors and windows here are 100 by 100 at (350, 250); their reach starts 25 further out, at x 325.
constexpr float PIECE_X = 350.0f;
constexpr float PIECE_Y = 250.0f;
constexpr float PIECE_SIZE = 100.0f;

/// The prompt shown to the player, or "" when no message exists in the scene.
std::string prompt()
{
    // A missing message reads as the empty string, which is also what the whole-window case
    // expects.
    return Message::current ? std::string(Message::current->getText().getString()) : "";
}
} // namespace

TEST(InteractionTest, PromptNamesWhatTheReachIsForAndItsPrice)
{
    using Place = std::function<void(BuildingSandbox&)>;
    struct Case
    {
        const char* what;
        Place place;
        std::string prompt;
    };
    const Case cases[] = {
        {"damaged window",
         [](BuildingSandbox& b) { b.window(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE)->damage(10.0f); },
         "Press F to repair window"},
        {"whole window", [](BuildingSandbox& b) { b.window(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE); }, ""},
        {"door", [](BuildingSandbox& b) { b.door(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE); },
         "Press F to open door [Cost: 1000]"},
        {"cheaper door",
         [](BuildingSandbox& b) { b.door(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE)->setCost(750); },
         "Press F to open door [Cost: 750]"},
        {"pickup of the carried weapon", [](BuildingSandbox& b) { b.pickup("m9", 330.0f, 300.0f); },
         "Press F to buy more ammo for m9 [Cost: 250]"},
        {"pickup of another weapon", [](BuildingSandbox& b) { b.pickup("smg", 330.0f, 300.0f); },
         "Press F to buy smg [Cost: 1000]"},
    };
    for (const Case& c : cases)
    {
        BuildingSandbox building;
        c.place(building);
        // At x 310 the player's circle of radius 25 reaches to 335, past the reach's left edge at
        // 325, so every case here is in reach.
        building.player(310.0f, 300.0f);

        building.harness.frame(3);

        EXPECT_EQ(prompt(), c.prompt) << c.what;
    }
}

TEST(InteractionTest, PromptAppearsOnlyWhileThePlayersCircleOverlapsTheReach)
{
    struct Case
    {
        const char* what;
        sf::Vector2f player;
        bool prompted;
    };
    // The player's circle has a radius of 25; the door's reach spans 325..475 both ways.
    const Case cases[] = {
        {"overlapping from the left", {305.0f, 300.0f}, true},
        {"short of it on the left", {295.0f, 300.0f}, false},
        {"overlapping from above", {400.0f, 205.0f}, true},
        {"short of it above", {400.0f, 195.0f}, false},
        {"near the corner but outside", {305.0f, 205.0f}, false},
        {"overlapping the corner", {318.0f, 218.0f}, true},
    };
    // From the left, 305 + 25 = 330 passes 325 while 295 + 25 = 320 falls short. The corner cases
    // test the circle, not its bounding box: (305, 205) lies about 28 from the reach's corner at
    // (325, 225), more than the radius, while (318, 218) lies about 10 from it.
    for (const Case& c : cases)
    {
        BuildingSandbox building;
        building.door(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE);
        building.player(c.player.x, c.player.y);

        building.harness.frame(3);

        EXPECT_EQ(prompt().empty(), !c.prompted) << c.what;
    }
}

TEST(InteractionTest, HoldingFRepairsTwentyAtOnceThenEveryCooldownUpToFull)
{
    BuildingSandbox building;
    Window* window = building.window(PIECE_X, PIECE_Y, PIECE_SIZE, PIECE_SIZE);
    // Damage equal to the maximum health breaks the window, so the first repair starts from zero
    // health.
    window->damage(window->getMaxHealth());
    building.player(310.0f, 300.0f);
    building.harness.frame();
    ASSERT_TRUE(window->isBroken());

    building.harness.press(sf::Keyboard::F);
    building.harness.frame();
    EXPECT_FLOAT_EQ(window->getHealth(), 20.0f);
    EXPECT_FALSE(window->isBroken());

    std::vector<int> repairFrames;
    float health = window->getHealth();
    // Records the frame at which each health change happens; 300 frames are well over the four
    // cooldowns of about 43 frames that the rest of the repair needs.
    for (int frame = 1; frame <= 300; ++frame)
    {
        building.harness.frame();
        if (window->getHealth() != health)
            repairFrames.push_back(frame);
        health = window->getHealth();
    }
    EXPECT_FLOAT_EQ(window->getHealth(), window->getMaxHealth());
    ASSERT_EQ(repairFrames.size(), 4u) << "20 more at a time up to 100";
    // Counting starts at 0, the frame of the first repair, so each of the four gaps, the first
    // included, must be a full cooldown.
    int previous = 0;
    for (int frame : repairFrames)
    {
        // 0.7 seconds of 60 steps each.
        EXPECT_GE(frame - previous, 42);
        EXPECT_LE(frame - previous, 43);
        previous = frame;
    }
}
