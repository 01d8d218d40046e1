/*
 * Tests how the game's rules differ between the classic and full rule sets. It covers reloading,
 * carrying and switching two weapons, paid window repairs capped per round, and the knife.
 * `RulesFor` sets the global `LevelRules` for one case and puts classic back in its destructor.
 * Because of that, a failed ASSERT that leaves the case early still leaves later tests under
 * classic rules. Most cases build a `BuildingSandbox` with a player at (300, 300) and press keys
 * through its harness.
 */
#include "actors/Bullet.hpp"
#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "core/Gamepad.hpp"
#include "game/data/LevelRules.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "support/BuildingSandbox.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr const char* WALKER_IMAGE = "data/images/zombies/walker.png";

/// Plays one case under the given rules and puts classic back whatever the case does.
class RulesFor
{
public:
    // The copy operations are deleted so that the restore runs exactly once per object.
    explicit RulesFor(RuleSet rules) { LevelRules::set(rules); }
    ~RulesFor() { LevelRules::set(RuleSet::CLASSIC); }
    RulesFor(const RulesFor&) = delete;
    RulesFor& operator=(const RulesFor&) = delete;
};

const char* nameOf(RuleSet rules)
{
    return rules == RuleSet::FULL ? "full" : "classic";
}

/// The shipped pistol (clip 15) with the given ammunition.
WeaponInfo pistol(std::int32_t clip, std::int32_t reserve)
{
    // The registry is loaded here because the reload tests call this without building any game.
    WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
    WeaponInfo weapon = WeaponRegistry::instance()->getWeapon("m9");
    weapon.clip = clip;
    weapon.reserve = reserve;
    return weapon;
}

/// A default zombie (100 health, 10 points a hit, 100 for the kill) at a place.
Zombie* addZombie(Scene* scene, float x, float y)
{
    auto zombie = std::make_unique<Zombie>();
    zombie->setImage(WALKER_IMAGE);
    Zombie* added = scene->addObject(std::move(zombie));
    added->setPosition(x, y);
    return added;
}

WeaponInfo weaponNamed(const std::string& name)
{
    return WeaponRegistry::instance()->getWeapon(name);
}
} // namespace

TEST(FullRulesReloadTest, ClassicReloadsAWholeClipFullRulesKeepTheClipsRounds)
{
    struct Case
    {
        RuleSet rules;
        std::int32_t clip;
        std::int32_t reserve;
        bool reloads;
        std::int32_t clipAfter;
        std::int32_t reserveAfter;
    };
    const Case cases[] = {
        {RuleSet::CLASSIC, 5, 30, true, 15, 15}, // the five left in the clip are thrown away
        {RuleSet::FULL, 5, 30, true, 15, 20},    // only the ten missing come from the reserve
        {RuleSet::CLASSIC, 5, 4, false, 5, 4},   // less than a clip in reserve
        {RuleSet::FULL, 5, 4, true, 9, 0},       // whatever is left tops the clip up
        {RuleSet::FULL, 0, 15, true, 15, 0},
        {RuleSet::FULL, 15, 30, false, 15, 30}, // a full clip needs nothing
        {RuleSet::FULL, 3, 0, false, 3, 0},     // nothing to reload with
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(nameOf(c.rules)) + " clip " + std::to_string(c.clip) + " reserve " +
                     std::to_string(c.reserve));
        RulesFor rules(c.rules);
        WeaponInfo weapon = pistol(c.clip, c.reserve);
        // `reload` either starts a reload or refuses one; the stepping loop below finishes it, and
        // the 10000-step cap keeps a reload that never ends from hanging the test.
        weapon.reload();
        EXPECT_EQ(weapon.isReloading(), c.reloads);
        for (int frame = 0; frame < 10000 && weapon.isReloading(); ++frame)
            weapon.stepReload();
        EXPECT_EQ(weapon.clip, c.clipAfter);
        EXPECT_EQ(weapon.reserve, c.reserveAfter);
    }
}

TEST(FullRulesReloadTest, TheLastShotReloadsFromAShortReserveOnlyUnderFullRules)
{
    for (const RuleSet set : {RuleSet::CLASSIC, RuleSet::FULL})
    {
        SCOPED_TRACE(nameOf(set));
        RulesFor rules(set);
        WeaponInfo weapon = pistol(1, 7);
        // Firing the last round empties the clip with 7 in reserve, less than the 15-round clip.
        // Only full rules start a reload from such a short reserve.
        weapon.fire();
        EXPECT_EQ(weapon.isReloading(), set == RuleSet::FULL);
    }
}

TEST(FullRulesWeaponsTest, FullRulesCarryTwoAndSwitchClassicCarriesOne)
{
    struct Case
    {
        RuleSet rules;
        /// What is in hand and carried besides after buying the smg, after a switch, and after buying the
        /// shotgun.
        std::vector<std::string> steps;
    };
    // Each step is written as "in hand/carried", with nothing after the slash when no second
    // weapon is carried.
    const Case cases[] = {
        {RuleSet::CLASSIC, {"smg/", "smg/", "shotgun/"}},
        {RuleSet::FULL, {"smg/m9", "m9/smg", "shotgun/smg"}},
    };
    const auto carried = [](const Player& player)
    {
        const WeaponInfo* spare = player.getSpareWeapon();
        return player.getWeapon().name + "/" + (spare ? spare->name : "");
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(nameOf(c.rules));
        RulesFor rules(c.rules);
        BuildingSandbox building;
        Player* player = building.player(300.0f, 300.0f);
        // The 100000 points are enough that no purchase here is refused for cost.
        player->setPoints(100000);
        player->buyFromPickup(weaponNamed("smg"));
        EXPECT_EQ(carried(*player), c.steps[0]);
        // Under classic rules Q changes nothing, because only one weapon is carried.
        building.harness.press(sf::Keyboard::Q);
        building.harness.frame();
        building.harness.release(sf::Keyboard::Q);
        EXPECT_EQ(carried(*player), c.steps[1]) << "Q switches";
        player->buyFromPickup(weaponNamed("shotgun"));
        EXPECT_EQ(carried(*player), c.steps[2]) << "a third replaces the one in hand";
    }
}

TEST(FullRulesWeaponsTest, TheWheelAndThePadsShoulderSwitchAndAReloadStopsWhenPutAway)
{
    RulesFor rules(RuleSet::FULL);
    BuildingSandbox building;
    Player* player = building.player(300.0f, 300.0f);
    player->setPoints(100000);
    player->buyFromPickup(weaponNamed("smg"));
    player->getWeapon().clip = 1;
    // The smg's reload is started with one round left, so the switch below happens mid-reload.
    player->getWeapon().reload();
    ASSERT_TRUE(player->getWeapon().isReloading());

    sf::Event wheel;
    wheel.type = sf::Event::MouseWheelScrolled;
    // This is a vertical wheel scroll of −1 at window position (0, 0).
    wheel.mouseWheelScroll = {sf::Mouse::VerticalWheel, -1.0f, 0, 0};
    building.harness.send({wheel});
    building.harness.frame();
    EXPECT_EQ(player->getWeapon().name, "m9") << "the wheel switches";
    ASSERT_NE(player->getSpareWeapon(), nullptr);
    EXPECT_FALSE(player->getSpareWeapon()->isReloading());
    EXPECT_EQ(player->getSpareWeapon()->clip, 1) << "nothing is reloaded by putting it away";

    // The LB press switches back from the pistol to the smg.
    building.harness.pressPadButton(Gamepad::BUTTON_LB);
    building.harness.frame();
    EXPECT_EQ(player->getWeapon().name, "smg") << "the pad's LB switches";
}

TEST(FullRulesWeaponsTest, AmmunitionForTheOtherCarriedWeaponGoesToIt)
{
    RulesFor rules(RuleSet::FULL);
    BuildingSandbox building;
    Player* player = building.player(300.0f, 300.0f);
    player->setPoints(100000);
    player->buyFromPickup(weaponNamed("smg"));
    ASSERT_NE(player->getSpareWeapon(), nullptr);
    // After the smg purchase the pistol is the carried spare. Its reserve is recorded so that the
    // ammunition bought below shows up there and not on the emptied smg.
    const std::int32_t m9Reserve = player->getSpareWeapon()->reserve;
    player->getWeapon().reserve = 0;
    player->buyFromPickup(weaponNamed("m9"));
    EXPECT_EQ(player->getWeapon().name, "smg") << "buying ammunition switches nothing";
    EXPECT_EQ(player->getWeapon().reserve, 0);
    EXPECT_GE(player->getSpareWeapon()->reserve, m9Reserve);
}

TEST(FullRulesRepairTest, RepairsPayUnderFullRulesUpToTheRoundsCap)
{
    struct Case
    {
        RuleSet rules;
        int repairs;
        bool newRoundFirst;
        std::int32_t points;
    };
    // This is how many repairs it takes to reach the per-round cap, by integer division.
    constexpr int TO_CAP = REPAIR_POINTS_PER_ROUND / REPAIR_POINTS;
    // With TO_CAP + 4 repairs, the first TO_CAP pay up to the cap and the last four pay nothing.
    // That changes when a new round starts at the cap, so those four pay REPAIR_POINTS each.
    const Case cases[] = {
        {RuleSet::CLASSIC, 5, false, 0},
        {RuleSet::FULL, 1, false, REPAIR_POINTS},
        {RuleSet::FULL, 5, false, 5 * REPAIR_POINTS},
        {RuleSet::FULL, TO_CAP + 4, false, REPAIR_POINTS_PER_ROUND},
        {RuleSet::FULL, TO_CAP + 4, true, REPAIR_POINTS_PER_ROUND + 4 * REPAIR_POINTS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(nameOf(c.rules)) + " " + std::to_string(c.repairs) + " repairs" +
                     (c.newRoundFirst ? ", a new round at the cap" : ""));
        RulesFor rules(c.rules);
        BuildingSandbox building;
        Window* window = building.window(350.0f, 250.0f, 100.0f, 100.0f);
        Player* player = building.player(310.0f, 300.0f);
        building.harness.press(sf::Keyboard::F);
        int done = 0;
        // The frame cap only ends a run that never reaches the number of repairs; the ASSERT below
        // reports it.
        for (int frame = 0; frame < 100000 && done < c.repairs; ++frame)
        {
            // A new round starts once, just as the cap is reached.
            if (c.newRoundFirst && done == TO_CAP)
                player->startRound();
            // Broken again before every frame, so that each repair mends boards.
            window->damage(window->getMaxHealth());
            building.harness.frame();
            // Since the window is broken to zero health before each update, any health after it
            // means one repair happened in that update.
            if (window->getHealth() > 0.0f)
                ++done;
        }
        ASSERT_EQ(done, c.repairs);
        EXPECT_EQ(player->getPoints(), c.points);
        // Points earned must match the points held, so repair pay counts as earnings too.
        EXPECT_EQ(player->getPointsEarned(), c.points);
    }
}

TEST(FullRulesRepairTest, MendedBoardsPayNothing)
{
    RulesFor rules(RuleSet::FULL);
    BuildingSandbox building;
    building.window(350.0f, 250.0f, 100.0f, 100.0f);
    Player* player = building.player(310.0f, 300.0f);
    building.harness.press(sf::Keyboard::F);
    // The window starts whole, so 200 updates with F held find nothing to mend and nothing to pay.
    building.harness.frame(200);
    EXPECT_EQ(player->getPoints(), 0);
}

TEST(FullRulesKnifeTest, TheKnifeStrikesTheNearestZombieInFrontWithinReach)
{
    struct Case
    {
        const char* what;
        std::vector<sf::Vector2f> zombies;
        /// Index of the zombie struck, or -1.
        int struck;
    };
    // The player stands at (300, 300) facing right (+x).
    const std::vector<Case> cases = {
        {"in front, close", {{350.0f, 300.0f}}, 0},
        {"at the edge of reach", {{300.0f + KNIFE_REACH - 1.0f, 300.0f}}, 0},
        {"beyond reach", {{300.0f + KNIFE_REACH + 10.0f, 300.0f}}, -1},
        {"behind", {{250.0f, 300.0f}}, -1},
        {"beside, outside the arc", {{300.0f, 350.0f}}, -1},
        {"the nearer of two", {{365.0f, 300.0f}, {345.0f, 310.0f}}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RulesFor rules(RuleSet::FULL);
        BuildingSandbox building;
        Player* player = building.player(300.0f, 300.0f);
        std::vector<Zombie*> zombies;
        for (const sf::Vector2f& at : c.zombies)
            zombies.push_back(addZombie(building.scene, at.x, at.y));
        // A rotation of 270 faces +x, the same convention as bullet headings.
        player->setRotation(270.0f);
        // `stab` returns true whenever the stab is made, even if nothing is struck; it is false
        // only while recovering, as the V test shows.
        ASSERT_TRUE(player->stab());
        for (std::size_t i = 0; i < zombies.size(); ++i)
            EXPECT_EQ(zombies[i]->isDead(), static_cast<int>(i) == c.struck) << "zombie " << i;
        EXPECT_EQ(player->getKills(), c.struck >= 0 ? 1 : 0);
        EXPECT_EQ(player->getPoints(), c.struck >= 0 ? 100 : 0) << "a knife kill pays as a shot one";
    }
}

TEST(FullRulesKnifeTest, VStrikesUnderFullRulesOnlyOncePerRecovery)
{
    for (const RuleSet set : {RuleSet::CLASSIC, RuleSet::FULL})
    {
        SCOPED_TRACE(nameOf(set));
        RulesFor rules(set);
        BuildingSandbox building;
        Player* player = building.player(300.0f, 300.0f);
        // Whichever way the player faces, one of them lies within the arc.
        for (const sf::Vector2f at : {sf::Vector2f(360.0f, 300.0f), sf::Vector2f(240.0f, 300.0f),
                                      sf::Vector2f(300.0f, 360.0f), sf::Vector2f(300.0f, 240.0f)})
            addZombie(building.scene, at.x, at.y);
        // One update with V down and one after the release make a single press.
        building.harness.press(sf::Keyboard::V);
        building.harness.frame();
        building.harness.release(sf::Keyboard::V);
        building.harness.frame();
        EXPECT_EQ(player->getKills(), set == RuleSet::FULL ? 1 : 0);
        if (set == RuleSet::FULL)
        {
            EXPECT_FALSE(player->stab()) << "still recovering";
            // Two updates have passed since the stab, and 31 more bring it past the half second,
            // which is 30 updates.
            building.harness.frame(31);
            EXPECT_TRUE(player->stab()) << "recovered after half a second";
        }
    }
}
