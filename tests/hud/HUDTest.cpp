/*
 * Tests how the HUD manages its panels. Adding the HUD puts the weapon panel, the health panel and
 * two other objects into the scene, and marking it dead takes all of them away again. A panel
 * under the cursor fades to 0 over ten updates and back to 1 over ten once the cursor leaves. The
 * hover cases move the harness cursor and read each panel's alpha after nine and after ten
 * updates.
 */
#include "hud/HUD.hpp"
#include "hud/HealthHUD.hpp"
#include "hud/WeaponHUD.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace
{
// Returns the object's index in the scene, or the object count when it is absent, so a missing
// panel fails the comparisons below.
std::size_t indexOf(const Scene& scene, const Object* object)
{
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
        if (scene.getObject(i) == object)
            return i;
    return scene.getObjectCount();
}

// where labels the case; overHealth and overWeapon say which panel the cursor at x,y counts as
// over.
struct HoverCase
{
    const char* where;
    int x;
    int y;
    bool overHealth;
    bool overWeapon;
};
} // namespace

TEST(HUDTest, AddsTheWeaponPanelThenTheHealthPanelAndTakesBothAway)
{
    GameHarness harness;
    SandboxScene* scene = harness.startSandbox();
    const std::size_t before = scene->getObjectCount();

    HUD* hud = scene->addObject(std::make_unique<HUD>());
    // The two panels, the round banner and the hint line beside the HUD itself.
    ASSERT_EQ(scene->getObjectCount(), before + 5);
    ASSERT_NE(hud->getWeaponHud(), nullptr);
    ASSERT_NE(hud->getHealthHud(), nullptr);
    const std::size_t weapon = indexOf(*scene, hud->getWeaponHud());
    const std::size_t health = indexOf(*scene, hud->getHealthHud());
    // The weapon panel is added before the health panel, and both are in the scene.
    EXPECT_LT(weapon, health);
    EXPECT_LT(health, scene->getObjectCount());

    // Updates neither add nor remove objects while the HUD is alive.
    harness.frame(3);
    EXPECT_EQ(scene->getObjectCount(), before + 5);

    // setDead takes out the HUD and everything it added by the next update.
    hud->setDead(true);
    harness.frame();
    EXPECT_EQ(scene->getObjectCount(), before);
}

TEST(HUDTest, PanelUnderTheCursorFadesOutInTenUpdatesAndBackInTen)
{
    // Health panel: 0,490 to 270,600; weapon panel: 550,480 to 800,600; edges count as over.
    const HoverCase cases[] = {
        {"health top-right corner", 270, 490, true, false},
        {"health inside", 100, 570, true, false},
        {"weapon top-left corner", 550, 480, false, true},
        {"weapon bottom-right corner", 800, 600, false, true},
        {"right of health", 271, 490, false, false},
        {"above weapon", 550, 479, false, false},
        {"centre", 400, 300, false, false},
    };
    for (const HoverCase& c : cases)
    {
        SCOPED_TRACE(c.where);
        GameHarness harness;
        SandboxScene* scene = harness.startSandbox();
        HUD* hud = scene->addObject(std::make_unique<HUD>());
        const std::pair<const HUDItem*, bool> panels[] = {{hud->getHealthHud(), c.overHealth},
                                                          {hud->getWeaponHud(), c.overWeapon}};

        harness.moveCursor(c.x, c.y);
        // Nine updates are not enough to reach 0; the tenth brings a hovered panel to exactly 0
        // and leaves the others at 1.
        harness.frame(9);
        for (const auto& [panel, over] : panels)
            EXPECT_GT(panel->getAlpha(), 0.0f);
        harness.frame();
        for (const auto& [panel, over] : panels)
            EXPECT_EQ(panel->getAlpha(), over ? 0.0f : 1.0f);

        // Moving the cursor to the centre starts the fade back: a hovered panel is still below 1
        // after nine updates and at 1 after ten.
        harness.moveCursor(400, 300);
        harness.frame(9);
        for (const auto& [panel, over] : panels)
        {
            if (over)
            {
                EXPECT_LT(panel->getAlpha(), 1.0f);
            }
        }
        harness.frame();
        for (const auto& [panel, over] : panels)
            EXPECT_EQ(panel->getAlpha(), 1.0f);
    }
}
