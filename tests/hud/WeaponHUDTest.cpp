/*
 * Tests the weapon panel. The clip and fire bar fractions are static functions of a WeaponInfo and
 * are checked directly. In a running game the panel shows the ammunition text and the weapon's
 * picture, plus a line for the other carried weapon that appears only on levels whose rules are
 * full. These tests find the panel through the scene's HUD and let one update refresh it after the
 * player's weapon changes.
 */
#include "hud/WeaponHUD.hpp"
#include "actors/Bullet.hpp"
#include "actors/Player.hpp"
#include "core/Picture.hpp"
#include "game/data/LevelRules.hpp"
#include "game/data/WeaponInfo.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "hud/HUD.hpp"
#include "objects/Scene.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedTestWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
// A weapon with the given clip and clip size, three clips in reserve and a one-second reload.
WeaponInfo weaponWith(std::int32_t clip, std::int32_t clipSize)
{
    WeaponInfo weapon;
    weapon.clip = clip;
    weapon.clipSize = clipSize;
    weapon.reserve = 3 * clipSize;
    weapon.reloadTime = 1.0f;
    return weapon;
}

// what labels the case; fraction is the expected clip bar.
struct ClipCase
{
    const char* what;
    std::int32_t clip;
    std::int32_t clipSize;
    float fraction;
};

// The weapon panel of the first HUD in the scene, or null when there is none.
const WeaponHUD* weaponPanelOf(const Scene& scene)
{
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
        if (const auto* hud = dynamic_cast<const HUD*>(scene.getObject(i)))
            return hud->getWeaponHud();
    return nullptr;
}

// The sprite must show the whole picture, anchored at its bottom centre at 690,560; the ASSERTs
// end this check early when there is no texture.
void expectSpriteShows(const sf::Sprite& sprite, const Picture* image)
{
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->getTexture(), nullptr);
    ASSERT_EQ(sprite.getTexture(), image->getTexture());
    const sf::Vector2u size = image->getSize();
    EXPECT_EQ(sprite.getTextureRect(), sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)));
    EXPECT_EQ(sprite.getPosition(), sf::Vector2f(690.0f, 560.0f));
    EXPECT_EQ(sprite.getOrigin(),
              sf::Vector2f(static_cast<float>(size.x) / 2.0f, static_cast<float>(size.y)));
}
} // namespace

TEST(WeaponHUDTest, ClipBarIsTheClipFractionHeldToRange)
{
    // The bar is clip over clip size held to 0..1; a clip size of 0 or below gives 0, with no
    // division.
    const ClipCase cases[] = {
        {"full", 7, 7, 1.0f},
        {"half", 3, 6, 0.5f},
        {"empty", 0, 7, 0.0f},
        {"no clip", 0, 0, 0.0f},
        {"overfull", 9, 7, 1.0f},
        {"negative", -2, 7, 0.0f},
        {"negative clip size", 3, -4, 0.0f},
    };
    for (const ClipCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(WeaponHUD::clipFraction(weaponWith(c.clip, c.clipSize)), c.fraction);
    }
}

TEST(WeaponHUDTest, ClipBarShowsReloadProgressWhileReloading)
{
    WeaponInfo weapon = weaponWith(2, 7);
    // Once a reload starts, the bar shows reload progress from 0 instead of the 2/7 in the clip.
    weapon.reload();
    ASSERT_TRUE(weapon.isReloading());
    EXPECT_FLOAT_EQ(WeaponHUD::clipFraction(weapon), 0.0f);

    // Thirty steps bring the reload about halfway, and while reloading the bar equals
    // getReloadProgress.
    for (int i = 0; i < 30; ++i)
        weapon.stepReload();
    ASSERT_TRUE(weapon.isReloading());
    EXPECT_NEAR(WeaponHUD::clipFraction(weapon), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(WeaponHUD::clipFraction(weapon), weapon.getReloadProgress());

    // At most 40 more steps finish the reload; the bar then shows the full clip, 7/7 = 1.
    for (int i = 0; i < 40 && weapon.isReloading(); ++i)
        weapon.stepReload();
    ASSERT_FALSE(weapon.isReloading());
    EXPECT_FLOAT_EQ(WeaponHUD::clipFraction(weapon), 1.0f);
}

TEST(WeaponHUDTest, FireBarOfAWeaponThatNeverRefiresIsEmptyNotNaN)
{
    // No shots per second: the wait after a shot is endless, and its progress infinity over infinity.
    WeaponInfo weapon = weaponWith(5, 7);
    weapon.bulletPerSecond = 0.0f;
    ASSERT_TRUE(weapon.canFire());
    weapon.fire();
    // The fire progress is NaN here, and fireFraction must turn it into 0.
    ASSERT_TRUE(std::isnan(weapon.getFireProgress()));
    EXPECT_EQ(WeaponHUD::fireFraction(weapon), 0.0f);

    // At 4 shots per second the bar is also empty right after a shot.
    weapon.bulletPerSecond = 4.0f;
    weapon.fire();
    EXPECT_FLOAT_EQ(WeaponHUD::fireFraction(weapon), 0.0f);
}

TEST(WeaponHUDTest, PanelShowsAnyAmmunitionOnItsFirstDraw)
{
    // Values the panel could mistake for "already shown" before it has shown anything.
    for (const std::int32_t amount : {-1, 0})
    {
        ScopedTestWindow window;
        GameHarness harness;
        Scene* scene = harness.startGame();
        const WeaponHUD* panel = weaponPanelOf(*scene);
        ASSERT_NE(panel, nullptr);
        // These values are set before any update, so the first draw must write them.
        Player::currentPlayer->getWeapon().clip = amount;
        Player::currentPlayer->getWeapon().reserve = amount;
        harness.frame();
        EXPECT_EQ(panel->getAmmoText().getString().toAnsiString(),
                  std::to_string(amount) + "/" + std::to_string(amount));
    }
}

TEST(WeaponHUDTest, PanelShowsAmmunitionAndTheCarriedWeaponsPicture)
{
    ScopedTestWindow window;
    GameHarness harness;
    Scene* scene = harness.startGame();
    const WeaponHUD* panel = weaponPanelOf(*scene);
    ASSERT_NE(panel, nullptr);
    Player* player = Player::currentPlayer;
    ASSERT_NE(player, nullptr);

    // The sprite has no texture before the first update.
    EXPECT_EQ(panel->getWeaponSprite().getTexture(), nullptr);
    harness.frame();
    const WeaponInfo& start = player->getWeapon();
    // The first update shows the starting weapon with a full clip and a full reserve.
    EXPECT_EQ(panel->getAmmoText().getString().toAnsiString(),
              std::to_string(start.clipSize) + "/" + std::to_string(start.maxReserveBullets));
    expectSpriteShows(panel->getWeaponSprite(), start.weaponImage);

    const struct
    {
        std::int32_t clip, reserve;
        const char* shown;
    } amounts[] = {{7, 21, "7/21"}, {-1, -1, "-1/-1"}, {0, 0, "0/0"}};
    for (const auto& a : amounts)
    {
        player->getWeapon().clip = a.clip;
        player->getWeapon().reserve = a.reserve;
        harness.frame();
        EXPECT_EQ(panel->getAmmoText().getString().toAnsiString(), a.shown);
    }

    // The smg has a picture of its own, and the player is given exactly its cost to buy it.
    const WeaponInfo smg = WeaponRegistry::instance()->getWeapon("smg");
    ASSERT_NE(smg.weaponImage, player->getWeapon().weaponImage);
    player->setPoints(smg.cost);
    player->buyFromPickup(smg);
    ASSERT_EQ(player->getWeapon().name, "smg");
    harness.frame();
    EXPECT_EQ(panel->getShownWeaponName(), "smg");
    expectSpriteShows(panel->getWeaponSprite(), smg.weaponImage);
    EXPECT_EQ(panel->getAmmoText().getString().toAnsiString(),
              std::to_string(smg.clipSize) + "/" + std::to_string(smg.maxReserveBullets));
}

TEST(WeaponHUDTest, FullRulesShowTheOtherCarriedWeaponAboveThePanel)
{
    ScopedTestWindow window;
    struct Case
    {
        const char* level;
        bool shown;
    };
    // The warehouse level has full rules and LEVEL_FILE does not.
    const Case cases[] = {{"data/maps/warehouse.svg", true}, {LEVEL_FILE, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        GameHarness harness;
        Scene* scene = harness.startGame(c.level);
        const WeaponHUD* panel = weaponPanelOf(*scene);
        ASSERT_NE(panel, nullptr);
        Player* player = Player::currentPlayer;
        ASSERT_NE(player, nullptr);
        const WeaponInfo start = player->getWeapon();
        const WeaponInfo smg = WeaponRegistry::instance()->getWeapon("smg");
        player->setPoints(smg.cost);
        player->buyFromPickup(smg);
        harness.frame();
        // The spare line names the other carried weapon with its clip and reserve.
        const std::string startShown = "Q: " + start.name + " " + std::to_string(start.clip) + "/" +
                                       std::to_string(start.reserve);
        EXPECT_EQ(panel->getSpareText().getString().toAnsiString(), c.shown ? startShown : "");

        // LevelRules::isFull reports the rules of the level just started.
        EXPECT_EQ(LevelRules::isFull(), c.shown);
        // The keys are the player's tests' business; the window here may take the focus away and pause.
        player->switchWeapon();
        harness.frame();
        const std::string smgShown =
            "Q: smg " + std::to_string(smg.clip) + "/" + std::to_string(smg.reserve);
        EXPECT_EQ(panel->getSpareText().getString().toAnsiString(), c.shown ? smgShown : "");
        // With full rules the switch goes back to the starting weapon; without them the player
        // still holds the smg.
        EXPECT_EQ(player->getWeapon().name, c.shown ? start.name : "smg");
        // When ROTMARCH_TEST_SHOTS names a directory, the full-rules case saves the window's 800
        // by 600 picture there.
        if (const char* shots = std::getenv("ROTMARCH_TEST_SHOTS"); shots && c.shown)
        {
            sf::Texture texture;
            texture.create(800, 600);
            texture.update(*RenderWindowUser::getWindow());
            texture.copyToImage().saveToFile(std::string(shots) + "/full_rules_switch.png");
        }
    }
}
