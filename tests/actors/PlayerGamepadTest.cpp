/*
 * Tests feed a gamepad through GameHarness by setting stick and trigger axes, pressing buttons and
 * disconnecting it. They compare what the player then does with what the keyboard and mouse do:
 * walking speed, aim rotation, camera lead, firing cadence, buying, repairing, opening and
 * reloading. PadRange sets up a sandbox with one player at the screen centre. Control lambdas,
 * built by stick, keys and both, apply inputs to the harness before frames are stepped, and inputs
 * stay in force until changed. Shots are counted from the number of bullet objects in the scene,
 * so each weapon under test gets long-lived bullets and a very large clip.
 */
#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "core/Camera.hpp"
#include "core/Gamepad.hpp"
#include "support/BuildingSandbox.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
const sf::Joystick::Axis LEFT_X = Gamepad::LEFT_X;
const sf::Joystick::Axis LEFT_Y = Gamepad::LEFT_Y;
const sf::Joystick::Axis RIGHT_X = Gamepad::RIGHT_X;
const sf::Joystick::Axis RIGHT_Y = Gamepad::RIGHT_Y;
const sf::Joystick::Axis TRIGGER = Gamepad::RIGHT_TRIGGER;
/// The tuned top speed of WASD, in pixels per second.
constexpr float WALK_SPEED = 340.0f;

/// A player alone at the centre of the screen, the cursor resting there too.
struct PadRange
{
    PadRange() { player = building.player(400.0f, 300.0f); }

    // A shot is seen as this count going up between frames.
    int bullets() const { return building.scene->countObjectsOfType(OBJECT_TYPE_BULLET); }
    /// A weapon that never runs dry and whose bullets stay countable.
    void endlessWeapon(FiringMode mode, float bulletPerSecond)
    {
        // A clip of 1000 keeps a reload from interrupting the run. A bullet lifetime of 100
        // seconds keeps earlier bullets from vanishing and hiding a new one in the count.
        WeaponInfo& weapon = player->getWeapon();
        weapon.firingMode = mode;
        weapon.bulletPerSecond = bulletPerSecond;
        weapon.clipSize = 1000;
        weapon.clip = 1000;
        weapon.bulletLifeTime = 100.0f;
    }
    /// Frames (counted from 0) of the next `count` in which a bullet appeared.
    std::vector<int> shotFrames(int count)
    {
        // Indices are relative to this call, so callers add their own offset. A frame that adds
        // two bullets still yields only one entry.
        std::vector<int> shots;
        for (int i = 0; i < count; ++i)
        {
            const int before = bullets();
            building.harness.frame();
            if (bullets() > before)
                shots.push_back(i);
        }
        return shots;
    }
    /// Where the camera looks relative to the player.
    sf::Vector2f cameraLead() const { return Camera::instance()->getCenter() - player->getPosition(); }

    BuildingSandbox building;
    // Declared after building, so it refers to a harness that is already constructed.
    GameHarness& harness = building.harness;
    Player* player = nullptr;
};

using Control = std::function<void(GameHarness&)>;

Control stick(float x, float y)
{
    // The values are axis positions on SFML's -100..100 scale; the lambda keeps its own copies of
    // x and y.
    return [=](GameHarness& h)
    {
        h.movePadAxis(LEFT_X, x);
        h.movePadAxis(LEFT_Y, y);
    };
}

Control keys(std::vector<sf::Keyboard::Key> held)
{
    // Keys are pressed and left held; nothing here releases them.
    return [=](GameHarness& h)
    {
        for (sf::Keyboard::Key key : held)
            h.press(key);
    };
}

Control both(Control a, Control b)
{
    // Applies a and then b to the same harness, so both inputs are in force for the next frame.
    return [=](GameHarness& h)
    {
        a(h);
        b(h);
    };
}
} // namespace

TEST(PlayerGamepadTest, LeftStickWalksInProportionToItsPushAsFastAsTheKeysAtFullPush)
{
    struct Case
    {
        const char* what;
        Control control;
        sf::Vector2f speed; // pixels per second once at top speed
    };
    // About 240.4 on each axis, which makes a diagonal walk exactly as fast as a straight one.
    const float diagonal = WALK_SPEED / std::sqrt(2.0f);
    // 62.5 lies midway from 25 to 100, and a push of magnitude 25, as in (20, -15), does nothing.
    // Together these fit a force that scales from the dead zone's edge up to full push. (-100,
    // -100) has a magnitude of about 141, yet it is expected to give no more than full speed.
    const Case cases[] = {
        {"D (the keyboard, for reference)", keys({sf::Keyboard::D}), {WALK_SPEED, 0}},
        {"full right", stick(100, 0), {WALK_SPEED, 0}},
        {"full up", stick(0, -100), {0, -WALK_SPEED}},
        {"full down-right", stick(70.71f, 70.71f), {diagonal, diagonal}},
        {"S and D (the keyboard's diagonal)", keys({sf::Keyboard::S, sf::Keyboard::D}), {diagonal, diagonal}},
        {"halfway past the dead zone: half the force", stick(62.5f, 0), {WALK_SPEED / 2, 0}},
        {"a square pad's corner: no faster than full", stick(-100, -100), {-diagonal, -diagonal}},
        {"inside the dead zone", stick(20, -15), {0, 0}},
        {"the keys win over the stick", both(stick(100, 0), keys({sf::Keyboard::A})), {-WALK_SPEED, 0}},
    };
    for (const Case& c : cases)
    {
        PadRange range;
        c.control(range.harness);
        // The first 60 frames let the player reach top speed. The next 60 frames, one second, then
        // measure that speed directly in pixels.
        range.harness.frame(60);
        const sf::Vector2f before = range.player->getPosition();
        range.harness.frame(60);
        const sf::Vector2f walked = range.player->getPosition() - before;
        EXPECT_NEAR(walked.x, c.speed.x, 3.0f) << c.what;
        EXPECT_NEAR(walked.y, c.speed.y, 3.0f) << c.what;
    }
}

TEST(PlayerGamepadTest, RightStickAimsAndLeadsTheCameraAsTheCursorWould)
{
    struct Case
    {
        sf::Vector2f stick;
        float rotation;      // 0 up, 90 left, as the sprite turns
        sf::Vector2i cursor; // where a cursor gives the same lead: 200 from the centre that way
    };
    // Each cursor point lies 200 pixels from the centre (400, 300) in the stick's direction: for
    // (70, 70) that is about 141 on each axis, giving (541, 441). Its rotation of 225 is
    // down-right in the sprite's turning.
    const Case cases[] = {
        {{100, 0}, 270.0f, {600, 300}}, {{0, -100}, 0.0f, {400, 100}},  {{-100, 0}, 90.0f, {200, 300}},
        {{0, 100}, 180.0f, {400, 500}}, {{70, 70}, 225.0f, {541, 441}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stick " << c.stick.x << "," << c.stick.y);
        sf::Vector2f padLead;
        {
            PadRange range;
            range.harness.movePadAxis(RIGHT_X, c.stick.x);
            range.harness.movePadAxis(RIGHT_Y, c.stick.y);
            range.harness.frame(90);
            EXPECT_NEAR(range.player->getRotation(), c.rotation, 0.01f);
            padLead = range.cameraLead();
            // Let go: the aim stays where the stick last pointed.
            range.harness.movePadAxis(RIGHT_X, 0);
            range.harness.movePadAxis(RIGHT_Y, 0);
            range.harness.frame(5);
            EXPECT_NEAR(range.player->getRotation(), c.rotation, 0.01f) << "let go";
        }
        PadRange range;
        range.harness.moveCursor(c.cursor.x, c.cursor.y);
        range.harness.frame(90);
        const sf::Vector2f mouseLead = range.cameraLead();
        EXPECT_NEAR(padLead.x, mouseLead.x, 1.5f);
        EXPECT_NEAR(padLead.y, mouseLead.y, 1.5f);
        EXPECT_GT(std::hypot(padLead.x, padLead.y), 150.0f)
            << "the camera leads, it does not sit on the player";
    }
}

TEST(PlayerGamepadTest, RightShoulderOrTriggerFiresByTheWeaponsMode)
{
    struct Case
    {
        const char* what;
        FiringMode mode;
        Control press;
        Control release;
        std::vector<int> shots; // frames of 22 held, then 3 let go, then 22 held again
    };
    const Control rbDown = [](GameHarness& h) { h.pressPadButton(Gamepad::BUTTON_RB); };
    const Control rbUp = [](GameHarness& h) { h.releasePadButton(Gamepad::BUTTON_RB); };
    const Control pull = [](GameHarness& h) { h.movePadAxis(TRIGGER, 100.0f); };
    // Setting the trigger axis to -100 counts as letting go, and a touch at 20 is too light to
    // fire in either mode.
    const Control letGo = [](GameHarness& h) { h.movePadAxis(TRIGGER, -100.0f); };
    const Control touch = [](GameHarness& h) { h.movePadAxis(TRIGGER, 20.0f); };
    // Ten a second: one every 7 frames while held, a press after a short pause included.
    const std::vector<int> cadence = {0, 7, 14, 21, 28, 35, 42};
    // Each run is 22 held frames (0..21), then 3 released frames (22..24), then 22 held again
    // (25..46). Automatic fire keeps its 7-frame rhythm through the pause, so the shot after 21
    // comes at 28 and not at the new press at 25. Semi-automatic fires at 0 and again at the new
    // press at 25, by which time the fire timer has run out.
    const Case cases[] = {
        {"semi-automatic, shoulder: once per press", SEMI_AUTO, rbDown, rbUp, {0, 25}},
        {"semi-automatic, trigger: once per pull", SEMI_AUTO, pull, letGo, {0, 25}},
        {"automatic, shoulder held", FULL_AUTO, rbDown, rbUp, cadence},
        {"automatic, trigger held", FULL_AUTO, pull, letGo, cadence},
        {"automatic, trigger barely touched", FULL_AUTO, touch, letGo, {}},
        {"semi-automatic, trigger barely touched", SEMI_AUTO, touch, letGo, {}},
    };
    for (const Case& c : cases)
    {
        PadRange range;
        range.endlessWeapon(c.mode, 10.0f);
        c.press(range.harness);
        std::vector<int> shots = range.shotFrames(22);
        c.release(range.harness);
        // Nothing may fire during the three released frames.
        EXPECT_TRUE(range.shotFrames(3).empty()) << c.what << ": let go";
        c.press(range.harness);
        for (int frame : range.shotFrames(22))
            shots.push_back(25 + frame);
        EXPECT_EQ(shots, c.shots) << c.what;
    }
}

TEST(PlayerGamepadTest, XActsAsFAndYReloadsAsR)
{
    {
        SCOPED_TRACE("X at a pickup of the carried weapon buys ammunition once per press");
        BuildingSandbox building;
        building.pickup("m9", 330.0f, 300.0f);
        Player* player = building.player(300.0f, 300.0f);
        player->setPoints(1000);
        // An empty reserve makes the purchase visible, because the purchase refills it to 90.
        player->getWeapon().reserve = 0;
        building.harness.frame();
        building.harness.pressPadButton(Gamepad::BUTTON_X);
        building.harness.frame();
        EXPECT_EQ(player->getPoints(), 750);
        EXPECT_EQ(player->getWeapon().reserve, 90);
        // Emptied again, so that a second purchase made while X is held would show.
        player->getWeapon().reserve = 0;
        building.harness.frame(10);
        EXPECT_EQ(player->getPoints(), 750) << "held, not pressed again";
        // Releasing X and pressing it again counts as a new press and buys once more, for another
        // 250.
        building.harness.releasePadButton(Gamepad::BUTTON_X);
        building.harness.frame();
        building.harness.pressPadButton(Gamepad::BUTTON_X);
        building.harness.frame();
        EXPECT_EQ(player->getPoints(), 500);
    }
    {
        SCOPED_TRACE("X held at a broken window repairs it");
        BuildingSandbox building;
        Window* window = building.window(350.0f, 250.0f, 100.0f, 100.0f);
        window->damage(window->getMaxHealth());
        building.player(310.0f, 300.0f);
        building.harness.frame();
        building.harness.pressPadButton(Gamepad::BUTTON_X);
        building.harness.frame();
        EXPECT_FLOAT_EQ(window->getHealth(), 20.0f);
        // 43 frames cover the 0.7 s repair cooldown, as in the keyboard repair test.
        building.harness.frame(43);
        EXPECT_FLOAT_EQ(window->getHealth(), 40.0f) << "again after the cooldown while held";
    }
    {
        SCOPED_TRACE("X held at a door opens it for its cost");
        BuildingSandbox building;
        Door* door = building.door(350.0f, 250.0f, 100.0f, 100.0f);
        door->setCost(750);
        Player* player = building.player(310.0f, 300.0f);
        player->setPoints(1000);
        building.harness.frame();
        building.harness.pressPadButton(Gamepad::BUTTON_X);
        // Within two frames the door's cost of 750 is taken from 1000, leaving 250, and the door
        // is removed from the scene.
        building.harness.frame(2);
        EXPECT_EQ(player->getPoints(), 250);
        EXPECT_EQ(building.scene->countObjectsOfType(OBJECT_TYPE_DOOR), 0);
    }
    {
        SCOPED_TRACE("Y reloads");
        PadRange range;
        WeaponInfo& weapon = range.player->getWeapon();
        weapon.clip = 3;
        weapon.reserve = 45;
        range.harness.pressPadButton(Gamepad::BUTTON_Y);
        range.harness.frame();
        EXPECT_TRUE(weapon.isReloading());
        // Y is released so that holding it cannot restart the reload. The 80 frames then let the
        // reload finish, moving 12 rounds from the reserve to fill the clip to 15.
        range.harness.releasePadButton(Gamepad::BUTTON_Y);
        range.harness.frame(80);
        EXPECT_EQ(weapon.clip, 15);
        EXPECT_EQ(weapon.reserve, 30);
    }
}

TEST(PlayerGamepadTest, WhicheverWasMovedLastAims)
{
    // The steps run in order in a single range, so each expectation depends on every input before
    // it.
    PadRange range;
    GameHarness& h = range.harness;
    struct Step
    {
        const char* what;
        Control input;
        float rotation;
    };
    // Letting go of the stick keeps its aim. A one-pixel mouse move is enough to hand the aim back
    // to the cursor, while a mouse button press alone is not.
    const Step steps[] = {
        {"the cursor left of the player", [](GameHarness& g) { g.moveCursor(100, 300); }, 90.0f},
        {"the right stick pushed up", [](GameHarness& g) { g.movePadAxis(RIGHT_Y, -100.0f); }, 0.0f},
        {"the stick let go", [](GameHarness& g) { g.movePadAxis(RIGHT_Y, 0.0f); }, 0.0f},
        {"the mouse moved", [](GameHarness& g) { g.moveCursor(100, 301); }, 90.0f},
        {"the stick pushed right", [](GameHarness& g) { g.movePadAxis(RIGHT_X, 100.0f); }, 270.0f},
        {"the mouse button alone does not take the aim back",
         [](GameHarness& g) { g.pressButton(sf::Mouse::Left); }, 270.0f},
    };
    for (const Step& step : steps)
    {
        step.input(h);
        h.frame();
        // The camera's lead shifts the cursor's world position, so its direction only roughly: the three
        // directions here lie 90 degrees apart.
        EXPECT_NEAR(range.player->getRotation(), step.rotation, 20.0f) << step.what;
    }
}

TEST(PlayerGamepadTest, APadPulledOutMidPlayLetsGoOfEverything)
{
    PadRange range;
    range.endlessWeapon(FULL_AUTO, 10.0f);
    GameHarness& h = range.harness;
    // The cursor above the player and the stick pushed down disagree, so the rotation shows which
    // of them aims.
    h.moveCursor(400, 100);
    h.movePadAxis(LEFT_X, 100.0f);
    h.movePadAxis(RIGHT_Y, 100.0f);
    h.movePadAxis(TRIGGER, 100.0f);
    h.frame(30);
    ASSERT_GT(range.player->getVelocity().x, 100.0f);
    ASSERT_GT(range.bullets(), 0);
    ASSERT_NEAR(range.player->getRotation(), 180.0f, 0.01f) << "aiming down with the stick";

    h.disconnectPad();
    h.frame();
    // The baseline is taken one frame after the disconnect. At ten shots a second, 60 more frames
    // would add bullets if the trigger still counted as pulled.
    const int bullets = range.bullets();
    h.frame(60);
    EXPECT_EQ(range.bullets(), bullets) << "no more shots";
    EXPECT_NEAR(range.player->getVelocity().x, 0.0f, 1.0f) << "no more walking";
    EXPECT_LT(std::abs(range.player->getRotation()), 30.0f) << "the cursor above aims again";

    // Plugged in again: it works as before.
    sf::Event connected;
    // A JoystickConnected event for pad 0, sent through the harness, brings the pad back, and the
    // left stick then walks the player left again.
    connected.type = sf::Event::JoystickConnected;
    connected.joystickConnect = {0};
    h.send({connected});
    h.movePadAxis(LEFT_X, -100.0f);
    h.frame(30);
    EXPECT_LT(range.player->getVelocity().x, -100.0f);
}
