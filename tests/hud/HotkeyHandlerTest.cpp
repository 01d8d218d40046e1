/*
 * Tests the in-game hotkeys through a full game. F9 toggles the drawing of physics shapes. F5
 * replaces the running game with a fresh one on the same level, resetting the round, weapon and
 * health and reloading the weapon and zombie registries. Keys go through the harness as presses
 * and releases with updates between them. A restart only takes effect at the update after the
 * press, so the old scene must outlast the frame in which F5 is seen.
 */
#include "actors/Player.hpp"
#include "core/SceneManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/level/CurrentLevel.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "objects/PhysicalObject.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"

#include <gtest/gtest.h>

namespace
{
// The key is seen held in one update and released in the next.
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
    // A new game starts with the shapes hidden.
    EXPECT_FALSE(PhysicalObject::isDebugDrawAll());

    tap(harness, sf::Keyboard::F9);
    EXPECT_TRUE(PhysicalObject::isDebugDrawAll());
    // The setting holds across updates with no key down; only another tap flips it.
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
    // Round, ammunition and health are moved away from their starting values, so the reset is
    // visible in the fresh game.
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

    // The fresh game is a new TestScene and the only scene on the stack.
    Scene* fresh = dynamic_cast<Scene*>(SceneManager::instance()->top());
    ASSERT_NE(fresh, old);
    EXPECT_NE(dynamic_cast<Scenes::Test::TestScene*>(fresh), nullptr);
    EXPECT_EQ(SceneManager::instance()->size(), 1u);
    // The round counter and the player belong to the new game and start from round 1, full
    // ammunition and full health.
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
    // F5 and F9 come in the same frame, and whether or not the shapes were shown before, the new
    // game starts with them hidden.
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

TEST(HotkeyHandlerTest, F5KeepsPlayingTheCurrentLevel)
{
    // Three walls and no door: nothing like the shipped level.
    const std::string level = SvgLevel()
                                  .layer("Main")
                                  .rect(475.0f, 375.0f, 50.0f, 50.0f, "player_spawn")
                                  .rect(0.0f, 0.0f, 50.0f, 50.0f, "wall")
                                  .rect(100.0f, 0.0f, 50.0f, 50.0f, "wall")
                                  .rect(200.0f, 0.0f, 50.0f, 50.0f, "wall")
                                  .write("current-level.svg");
    // Restores the current level when the test ends, even when an assertion returns early.
    struct ResetLevel
    {
        ~ResetLevel() { CurrentLevel::reset(); }
    } resetAfter;
    // The game starts from CurrentLevel::file(), and F5 must restart that same file.
    CurrentLevel::set(level);
    GameHarness harness;
    Scene* first = harness.startGame(CurrentLevel::file());
    harness.frame();
    ASSERT_EQ(first->countObjectsOfType(OBJECT_TYPE_WALL), 3);

    tap(harness, sf::Keyboard::F5);
    auto* second = dynamic_cast<Scenes::Test::TestScene*>(harness.scene());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // The second game reads the same file and so has the three walls and no door.
    EXPECT_EQ(second->levelFile(), level);
    EXPECT_EQ(second->countObjectsOfType(OBJECT_TYPE_WALL), 3);
    EXPECT_EQ(second->countObjectsOfType(OBJECT_TYPE_DOOR), 0);
}

// F5 is the level author's loop: edit, save, F5. Definitions deleted from the files must not linger.
TEST(HotkeyHandlerTest, F5ReadsTheWeaponAndZombieFilesAgain)
{
    GameHarness harness;
    harness.startGame();
    harness.frame();
    // Both files use images from the shipped data and add one weapon and one zombie that the
    // shipped files lack.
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

    // After F5 only the shipped definitions remain, so the registries are cleared before the files
    // are read again.
    EXPECT_FALSE(WeaponRegistry::instance()->hasWeapon("ghost"));
    EXPECT_FALSE(ZombieRegistry::instance()->hasZombie("ghoul"));
    EXPECT_TRUE(WeaponRegistry::instance()->hasWeapon(START_WEAPON));
    EXPECT_TRUE(ZombieRegistry::instance()->hasZombie("walker"));
}
