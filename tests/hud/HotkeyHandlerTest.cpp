#include "actors/Player.hpp"
#include "core/SceneManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "objects/PhysicalObject.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"

#include <gtest/gtest.h>

namespace
{
void tap(GameHarness& harness, sf::Keyboard::Key key)
{
    harness.press(key);
    harness.frame();
    harness.release(key);
    harness.frame();
}
} // namespace

TEST(HotkeyHandlerTest, F9TogglesThePhysicsShapes)
{
    GameHarness harness;
    harness.startGame();
    harness.frame();
    EXPECT_FALSE(PhysicalObject::isDebugDrawAll());

    tap(harness, sf::Keyboard::F9);
    EXPECT_TRUE(PhysicalObject::isDebugDrawAll());
    harness.frame(5);
    EXPECT_TRUE(PhysicalObject::isDebugDrawAll());

    tap(harness, sf::Keyboard::F9);
    EXPECT_FALSE(PhysicalObject::isDebugDrawAll());
}

TEST(HotkeyHandlerTest, F5StartsAFreshGame)
{
    GameHarness harness;
    Scene* old = harness.startGame();
    // Round 1 lets a zombie in every 2 s.
    harness.frame(250);
    ASSERT_GE(old->countObjectsOfType(OBJECT_TYPE_ZOMBIE), 3);
    RoundCounter::current->advance();
    Player::currentPlayer->getWeapon().clip = 3;
    Player::currentPlayer->getWeapon().reserve = 12;
    Player::currentPlayer->setHealth(10.0f);

    harness.press(sf::Keyboard::F5);
    harness.frame();
    // The old game finishes its frame: its objects may still be running.
    EXPECT_EQ(SceneManager::instance()->top(), old);
    harness.release(sf::Keyboard::F5);
    harness.frame();

    Scene* fresh = dynamic_cast<Scene*>(SceneManager::instance()->top());
    ASSERT_NE(fresh, old);
    EXPECT_NE(dynamic_cast<Scenes::Test::TestScene*>(fresh), nullptr);
    EXPECT_EQ(SceneManager::instance()->size(), 1u);
    ASSERT_NE(RoundCounter::current, nullptr);
    EXPECT_EQ(RoundCounter::current->getRound(), 1u);
    ASSERT_NE(Player::currentPlayer, nullptr);
    EXPECT_EQ(Player::currentPlayer->getScene(), fresh);
    const WeaponInfo& weapon = Player::currentPlayer->getWeapon();
    EXPECT_EQ(weapon.clip, weapon.clipSize);
    EXPECT_EQ(weapon.reserve, weapon.maxReserveBullets);
    EXPECT_FLOAT_EQ(Player::currentPlayer->getHealthFraction(), 1.0f);
    // A new game lets in its first zombie on its first update.
    EXPECT_LE(fresh->countObjectsOfType(OBJECT_TYPE_ZOMBIE), 1);
}

TEST(HotkeyHandlerTest, F5WithF9InTheSameFrameStartsWithShapesHidden)
{
    for (const bool shownBefore : {false, true})
    {
        SCOPED_TRACE(shownBefore);
        GameHarness harness;
        Scene* old = harness.startGame();
        harness.frame();
        if (shownBefore)
            tap(harness, sf::Keyboard::F9);
        ASSERT_EQ(PhysicalObject::isDebugDrawAll(), shownBefore);

        harness.press(sf::Keyboard::F5);
        harness.press(sf::Keyboard::F9);
        harness.frame();
        harness.release(sf::Keyboard::F5);
        harness.release(sf::Keyboard::F9);
        harness.frame(3);

        EXPECT_NE(SceneManager::instance()->top(), old);
        EXPECT_FALSE(PhysicalObject::isDebugDrawAll());
    }
}

TEST(HotkeyHandlerTest, F5RestartsTheLevelBeingPlayed)
{
    const std::string level = SvgLevel(400, 300)
                                  .layer("Main")
                                  .rect(100, 100, 50, 50, "player_spawn")
                                  .rect(300, 100, 50, 50, "zombie_spawn")
                                  .layer("Control")
                                  .text("zombie_spawn_rules: round 1 = 1 walker")
                                  .write("f5-level.svg");
    GameHarness harness;
    harness.startGame(level);
    harness.frame();

    tap(harness, sf::Keyboard::F5);

    const auto* fresh = dynamic_cast<Scenes::Test::TestScene*>(SceneManager::instance()->top());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getLevelFile(), level);
    ASSERT_NE(Player::currentPlayer, nullptr);
    EXPECT_EQ(Player::currentPlayer->getPosition(), sf::Vector2f(125.0f, 125.0f));
}

// F5 is the level author's loop: edit, save, F5. Definitions deleted from the files must not linger.
TEST(HotkeyHandlerTest, F5ReadsTheWeaponAndZombieFilesAgain)
{
    GameHarness harness;
    harness.startGame();
    harness.frame();
    const std::string images = "<bulletImage>data/images/bullets/m9.png</bulletImage>"
                               "<weaponImage>data/images/weapons/m9.png</weaponImage>";
    WeaponRegistry::instance()->loadFile(GameHarness::writeFile(
        "ghost-weapons.xml", "<weapons><weapon><name>ghost</name>" + images + "</weapon></weapons>"));
    ZombieRegistry::instance()->loadFile(GameHarness::writeFile(
        "ghost-zombies.xml", "<zombies><zombie><name>ghoul</name><image>data/images/zombies/walker.png</image>"
                             "</zombie></zombies>"));
    ASSERT_TRUE(WeaponRegistry::instance()->hasWeapon("ghost"));
    ASSERT_TRUE(ZombieRegistry::instance()->hasZombie("ghoul"));

    tap(harness, sf::Keyboard::F5);

    EXPECT_FALSE(WeaponRegistry::instance()->hasWeapon("ghost"));
    EXPECT_FALSE(ZombieRegistry::instance()->hasZombie("ghoul"));
    EXPECT_TRUE(WeaponRegistry::instance()->hasWeapon(START_WEAPON));
    EXPECT_TRUE(ZombieRegistry::instance()->hasZombie("walker"));
}
