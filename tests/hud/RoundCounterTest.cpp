#include "game/rounds/RoundCounter.hpp"

#include "core/SceneManager.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"

#include <gtest/gtest.h>

TEST(RoundCounterTest, RestartedGameCountsFromRoundOneAgain)
{
    // Rounds 1 and 2 have no zombies, so they pass in the first two frames.
    const std::string level = SvgLevel()
                                  .layer("Main")
                                  .rect(475.0f, 375.0f, 50.0f, 50.0f, "player_spawn")
                                  .rect(100.0f, 100.0f, 50.0f, 50.0f, "zombie_spawn")
                                  .layer("Control")
                                  .text("zombie_spawn_rules: round 3 = 1 walker")
                                  .write("round-three.svg");
    GameHarness harness;
    Scene* first = harness.startGame(level, true);
    harness.frame(2);
    ASSERT_NE(RoundCounter::current, nullptr);
    ASSERT_EQ(RoundCounter::current->getRound(), 3u);

    // F5 pops the game and pushes a new one, applied at the next update.
    harness.press(sf::Keyboard::F5);
    harness.frame();
    harness.release(sf::Keyboard::F5);
    harness.frame();
    Scene* second = harness.scene();
    ASSERT_NE(second, first);
    ASSERT_EQ(SceneManager::instance()->size(), 1u);
    ASSERT_NE(RoundCounter::current, nullptr);
    EXPECT_EQ(RoundCounter::current->getScene(), second);
    // F5 restarts the same level, whose empty round 1 passes in the new game's first frame as it did in the
    // first game: a fresh count stands at 2, one carried over at 3 or more.
    EXPECT_EQ(RoundCounter::current->getRound(), 2u);

    SceneManager::instance()->popAll();
    EXPECT_EQ(RoundCounter::current, nullptr) << "the counter leaves with its scene";
}
