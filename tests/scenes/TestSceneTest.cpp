/*
 * Checks that the shipped level starts with the spawn controller and round counter as its first
 * two objects and a player, and that zombies appear while round 1 goes on.
 */
#include "actors/Player.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

TEST(TestSceneTest, ShippedLevelStartsWithDirectorCounterAndPlayer)
{
    GameHarness harness;
    Scenes::Test::TestScene* scene = harness.startGame();
    ASSERT_NE(dynamic_cast<ZombieSpawnController*>(scene->getObject(0)), nullptr);
    ASSERT_NE(dynamic_cast<RoundCounter*>(scene->getObject(1)), nullptr);
    ASSERT_NE(Player::currentPlayer, nullptr);
    harness.frame(120);
    EXPECT_EQ(RoundCounter::current->getRound(), 1u);
    EXPECT_GE(scene->countObjectsOfType(OBJECT_TYPE_ZOMBIE), 1);
}
