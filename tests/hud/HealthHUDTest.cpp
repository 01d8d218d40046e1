/*
 * Tests the health panel: the bar's length and colour as functions of the health fraction, the
 * bar's alpha taken from the panel's fade, and the round and points lines read from a live game.
 * The static functions are checked directly, and the text lines are checked through a started game
 * in a test window.
 */
#include "hud/HealthHUD.hpp"
#include "actors/Player.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "hud/HUD.hpp"
#include "objects/Scene.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedTestWindow.hpp"

#include <gtest/gtest.h>

namespace
{
// Expected bar length in pixels and bar colour for one health fraction.
struct BarCase
{
    float fraction;
    float length;
    sf::Color colour;
};
} // namespace

TEST(HealthHUDTest, BarRunsFromGreenToRedAndHoldsOutOfRangeFractions)
{
    // Length is 150 times the fraction held to 0..1, and the colour moves from green to red as
    // health is lost (0.5 gives 127,127,0); fractions outside 0..1 give the full or the empty bar.
    const BarCase cases[] = {
        {1.0f, 150.0f, sf::Color(0, 255, 0)}, {0.5f, 75.0f, sf::Color(127, 127, 0)},
        {0.0f, 0.0f, sf::Color(255, 0, 0)},   {1.5f, 150.0f, sf::Color(0, 255, 0)},
        {-0.25f, 0.0f, sf::Color(255, 0, 0)}, {-40.0f, 0.0f, sf::Color(255, 0, 0)},
    };
    for (const BarCase& c : cases)
    {
        SCOPED_TRACE(c.fraction);
        EXPECT_FLOAT_EQ(HealthHUD::barLength(c.fraction), c.length);
        const sf::Color colour = HealthHUD::barColour(c.fraction, 1.0f);
        EXPECT_EQ(colour.r, c.colour.r);
        EXPECT_EQ(colour.g, c.colour.g);
        EXPECT_EQ(colour.b, c.colour.b);
    }
}

TEST(HealthHUDTest, BarAlphaFollowsThePanelFade)
{
    // A full bar has alpha 150, scaled by the second argument; 0.5 gives 75 and negative values
    // hold at 0.
    EXPECT_EQ(HealthHUD::barColour(1.0f, 1.0f).a, 150);
    EXPECT_EQ(HealthHUD::barColour(1.0f, 0.5f).a, 75);
    EXPECT_EQ(HealthHUD::barColour(1.0f, 0.0f).a, 0);
    EXPECT_EQ(HealthHUD::barColour(1.0f, -1.0f).a, 0);
}

TEST(HealthHUDTest, PanelShowsTheLiveRoundAndPoints)
{
    ScopedTestWindow window;
    GameHarness harness;
    Scene* scene = harness.startGame();
    harness.frame();
    const HealthHUD* panel = nullptr;
    // Takes the health panel of the first HUD in the scene.
    for (std::size_t i = 0; i < scene->getObjectCount() && !panel; ++i)
        if (const auto* hud = dynamic_cast<HUD*>(scene->getObject(i)))
            panel = hud->getHealthHud();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRoundText().getString().toAnsiString(), "Round: 1");
    EXPECT_EQ(panel->getPointsText().getString().toAnsiString(), "Points: 0");

    // The panel shows the new round and points after the next update.
    RoundCounter::current->advance();
    Player::currentPlayer->addPoints(130);
    harness.frame();
    EXPECT_EQ(panel->getRoundText().getString().toAnsiString(), "Round: 2");
    EXPECT_EQ(panel->getPointsText().getString().toAnsiString(), "Points: 130");

    // Spending everything must show again the text the panel started with.
    Player::currentPlayer->setPoints(0);
    harness.frame();
    EXPECT_EQ(panel->getPointsText().getString().toAnsiString(), "Points: 0");
}
