/*
 * Drives the Input and EventHandler singletons with hand-built SFML events, then checks what Input
 * reports for each frame. It covers one-frame edges (pressed, released, focus lost, trigger
 * pushed), held state, gamepad axes, the device that aims, and the cursor converted through the
 * Camera and the window's letterbox. A frame is resetEdges followed by handleEvent for each event,
 * so an edge lasts until the next reset while held state carries over. Each test starts and ends
 * with both singletons destroyed, and the Camera's centre and size are put back. Tests that need a
 * real window open a ScopedTestWindow, resize it, and set it back to 800 by 600.
 */
#include "core/Input.hpp"
#include "core/Camera.hpp"
#include "core/EventHandler.hpp"
#include "core/Gamepad.hpp"
#include "core/RenderWindowUser.hpp"
#include "support/ScopedTestWindow.hpp"

#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Mouse.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code)
{
    // The braces zero the whole event, so fields not set below, such as the modifier flags, read
    // as false or zero.
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    return event;
}

sf::Event buttonEvent(sf::Event::EventType type, sf::Mouse::Button button)
{
    sf::Event event{};
    event.type = type;
    event.mouseButton.button = button;
    // The click position is fixed at 10,10 because these tests look at buttons, not at where they
    // were pressed.
    event.mouseButton.x = 10;
    event.mouseButton.y = 10;
    return event;
}

sf::Event moveEvent(int x, int y)
{
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    event.mouseMove.x = x;
    event.mouseMove.y = y;
    return event;
}

sf::Event plainEvent(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}

sf::Event padButtonEvent(sf::Event::EventType type, unsigned button)
{
    sf::Event event{};
    event.type = type;
    // Every pad event comes from pad 0.
    event.joystickButton.joystickId = 0;
    event.joystickButton.button = button;
    return event;
}

sf::Event padMoveEvent(sf::Joystick::Axis axis, float position)
{
    sf::Event event{};
    event.type = sf::Event::JoystickMoved;
    event.joystickMove.axis = axis;
    event.joystickMove.position = position;
    return event;
}

// Short names for the key event types used throughout. Mouse and pad events spell out their own
// types.
const sf::Event::EventType PRESS = sf::Event::KeyPressed;
const sf::Event::EventType RELEASE = sf::Event::KeyReleased;

class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fresh singletons: the quit flag and the live state have no other way back.
        Input::destroyInstance();
        EventHandler::destroyInstance();
        // The Camera is never destroyed here, so its centre and size are saved and then restored
        // in TearDown, because several tests move or resize it.
        savedCentre_ = Camera::instance()->getCenter();
        savedSize_ = Camera::instance()->getSize();
    }
    void TearDown() override
    {
        Camera::instance()->setCenter(savedCentre_);
        Camera::instance()->setSize(savedSize_);
        Input::destroyInstance();
        EventHandler::destroyInstance();
    }

    /// One frame as the game runs it: edges forgotten, then this frame's events.
    static void frame(const std::vector<sf::Event>& events)
    {
        // Edges are cleared before this frame's events, not after them, so the checks that follow
        // a call still see that frame's edges.
        Input::instance()->resetEdges();
        for (const sf::Event& event : events)
            EventHandler::instance()->handleEvent(event);
    }

    // True if any key or mouse button inside the enums' ranges shows an edge or is held. Gamepad
    // state is not looked at.
    static bool anyKeyOrButtonState()
    {
        const Input* input = Input::instance();
        for (int key = 0; key < sf::Keyboard::KeyCount; ++key)
            if (input->wasKeyPressed(key) || input->wasKeyReleased(key) || input->isKeyDown(key))
                return true;
        for (int button = 0; button < sf::Mouse::ButtonCount; ++button)
            if (input->wasMouseButtonPressed(button) || input->wasMouseButtonReleased(button) ||
                input->isMouseButtonDown(button))
                return true;
        return false;
    }

    Input* input() const { return Input::instance(); }

    /// Pumps the real window's events until the cursor is at the pixel, or two seconds have passed: the
    /// server's answers reach the queue when it has done the work.
    static void pumpUntilCursorAt(sf::Vector2i pixel)
    {
        // 200 tries of 10 ms give the two-second limit. On timeout the loop returns quietly and
        // leaves the caller's own check to fail.
        for (int tries = 0; tries < 200 && Input::instance()->getCursorPixel() != pixel; ++tries)
        {
            sf::sleep(sf::milliseconds(10));
            // Each pump is a frame of its own with its edges reset first, as in frame.
            Input::instance()->resetEdges();
            EventHandler::instance()->pumpEvents();
        }
    }

    sf::Vector2f savedCentre_;
    sf::Vector2f savedSize_;
};
} // namespace

TEST_F(InputTest, NothingIsPressedOrDownBeforeAnyEvent)
{
    EXPECT_FALSE(anyKeyOrButtonState());
    // Before any move the cursor reads as pixel 0,0.
    EXPECT_EQ(input()->getCursorPixel(), sf::Vector2i(0, 0));
    EXPECT_FALSE(EventHandler::instance()->shouldQuit());
}

TEST_F(InputTest, HeldKeyIsPressedOnlyInFramesWithAPressEvent)
{
    struct Frame
    {
        std::vector<sf::Event> events;
        bool pressed;
        bool released;
        bool down;
    };
    const sf::Keyboard::Key W = sf::Keyboard::W;
    // Frames 1 and 4 carry a press. The repeat in frame 4 sets the press edge again even though
    // the key never went up in between.
    const Frame frames[] = {
        {{keyEvent(PRESS, W)}, true, false, true},    {{}, false, false, true},  {{}, false, false, true},
        {{keyEvent(PRESS, W)}, true, false, true}, // the system's key repeat
        {{keyEvent(RELEASE, W)}, false, true, false}, {{}, false, false, false},
    };
    int number = 1;
    for (const Frame& f : frames)
    {
        input()->resetEdges();
        for (const sf::Event& event : f.events)
            EventHandler::instance()->handleEvent(event);
        EXPECT_EQ(input()->wasKeyPressed(W), f.pressed) << "frame " << number;
        EXPECT_EQ(input()->wasKeyReleased(W), f.released) << "frame " << number;
        EXPECT_EQ(input()->isKeyDown(W), f.down) << "frame " << number;
        // An untouched key stays up in every frame, so W's state does not spill onto other keys.
        EXPECT_FALSE(input()->isKeyDown(sf::Keyboard::S)) << "frame " << number;
        ++number;
    }
}

TEST_F(InputTest, HeldMouseButtonKeepsLiveStateAndSingleFrameEdges)
{
    const sf::Mouse::Button LEFT = sf::Mouse::Left;
    frame({buttonEvent(sf::Event::MouseButtonPressed, LEFT)});
    EXPECT_TRUE(input()->wasMouseButtonPressed(LEFT));
    EXPECT_TRUE(input()->isMouseButtonDown(LEFT));
    EXPECT_FALSE(input()->isMouseButtonDown(sf::Mouse::Right));

    frame({});
    EXPECT_FALSE(input()->wasMouseButtonPressed(LEFT));
    EXPECT_TRUE(input()->isMouseButtonDown(LEFT));

    frame({buttonEvent(sf::Event::MouseButtonReleased, LEFT)});
    EXPECT_TRUE(input()->wasMouseButtonReleased(LEFT));
    EXPECT_FALSE(input()->isMouseButtonDown(LEFT));

    frame({});
    EXPECT_FALSE(input()->wasMouseButtonReleased(LEFT));
}

TEST_F(InputTest, PressAndReleaseInOneFrameSetBothEdgesAndLeaveItUp)
{
    // A press and a release of the same input in one frame. Both edges last until the next reset,
    // and the held state follows the last event, which leaves the input up.
    frame({keyEvent(PRESS, sf::Keyboard::Space), keyEvent(RELEASE, sf::Keyboard::Space),
           buttonEvent(sf::Event::MouseButtonPressed, sf::Mouse::Right),
           buttonEvent(sf::Event::MouseButtonReleased, sf::Mouse::Right)});

    EXPECT_TRUE(input()->wasKeyPressed(sf::Keyboard::Space));
    EXPECT_TRUE(input()->wasKeyReleased(sf::Keyboard::Space));
    EXPECT_FALSE(input()->isKeyDown(sf::Keyboard::Space));
    EXPECT_TRUE(input()->wasMouseButtonPressed(sf::Mouse::Right));
    EXPECT_TRUE(input()->wasMouseButtonReleased(sf::Mouse::Right));
    EXPECT_FALSE(input()->isMouseButtonDown(sf::Mouse::Right));
}

TEST_F(InputTest, OutOfRangeCodesAreIgnored)
{
    // Events carry enum values, so only codes the enums can hold are sent; queries take any int.
    for (sf::Keyboard::Key code :
         {sf::Keyboard::Unknown, sf::Keyboard::KeyCount, static_cast<sf::Keyboard::Key>(127)})
        frame({keyEvent(PRESS, code), keyEvent(RELEASE, code), keyEvent(PRESS, code)});
    for (sf::Mouse::Button button : {sf::Mouse::ButtonCount, static_cast<sf::Mouse::Button>(7)})
        frame({buttonEvent(sf::Event::MouseButtonPressed, button),
               buttonEvent(sf::Event::MouseButtonReleased, button),
               buttonEvent(sf::Event::MouseButtonPressed, button)});

    // None of the out-of-range events changed a valid key or button.
    EXPECT_FALSE(anyKeyOrButtonState());
    // Queries with negative or very large codes must answer false for every kind of state.
    for (int code : {-1, static_cast<int>(sf::Keyboard::KeyCount), 127, 5000, -5000})
    {
        EXPECT_FALSE(input()->wasKeyPressed(code)) << code;
        EXPECT_FALSE(input()->wasKeyReleased(code)) << code;
        EXPECT_FALSE(input()->isKeyDown(code)) << code;
    }
    for (int button : {-1, static_cast<int>(sf::Mouse::ButtonCount), 7, 5000})
    {
        EXPECT_FALSE(input()->wasMouseButtonPressed(button)) << button;
        EXPECT_FALSE(input()->wasMouseButtonReleased(button)) << button;
        EXPECT_FALSE(input()->isMouseButtonDown(button)) << button;
    }
}

TEST_F(InputTest, LostFocusReleasesEverythingHeld)
{
    frame({keyEvent(PRESS, sf::Keyboard::A), keyEvent(PRESS, sf::Keyboard::LShift),
           buttonEvent(sf::Event::MouseButtonPressed, sf::Mouse::Left)});
    // Held state is cleared on LostFocus, since releases made while another window has focus never
    // arrive.
    frame({plainEvent(sf::Event::LostFocus)});

    EXPECT_FALSE(input()->isKeyDown(sf::Keyboard::A));
    EXPECT_FALSE(input()->isKeyDown(sf::Keyboard::LShift));
    EXPECT_FALSE(input()->isMouseButtonDown(sf::Mouse::Left));

    // Pressing again after focus returns works as a fresh press.
    frame({plainEvent(sf::Event::GainedFocus), keyEvent(PRESS, sf::Keyboard::A)});
    EXPECT_TRUE(input()->wasKeyPressed(sf::Keyboard::A));
    EXPECT_TRUE(input()->isKeyDown(sf::Keyboard::A));
}

TEST_F(InputTest, GamepadButtonsAndAxesComeFromEvents)
{
    // Button 7 on pad 0, X at 55, and Y at -250, which is beyond the -100 to 100 range.
    frame({padButtonEvent(sf::Event::JoystickButtonPressed, 7), padMoveEvent(sf::Joystick::X, 55.0f),
           padMoveEvent(sf::Joystick::Y, -250.0f)});
    EXPECT_TRUE(input()->wasJoystickButtonPressed(7));
    EXPECT_TRUE(input()->isJoystickButtonDown(7));
    EXPECT_FLOAT_EQ(input()->getJoystickAxis(sf::Joystick::X), 55.0f);
    // Out-of-range readings from a faulty pad are held to the axis's range.
    EXPECT_FLOAT_EQ(input()->getJoystickAxis(sf::Joystick::Y), -100.0f);

    frame({});
    EXPECT_FALSE(input()->wasJoystickButtonPressed(7));
    EXPECT_TRUE(input()->isJoystickButtonDown(7));
    // Button numbers at or past sf::Joystick::ButtonCount are dropped, so no press edge appears
    // for them.
    for (unsigned button : {static_cast<unsigned>(sf::Joystick::ButtonCount), 5000u})
    {
        frame({padButtonEvent(sf::Event::JoystickButtonPressed, button)});
        EXPECT_FALSE(input()->wasJoystickButtonPressed(static_cast<int>(button))) << button;
    }

    // Pulling the pad out lets go of everything it held.
    frame({plainEvent(sf::Event::JoystickDisconnected)});
    EXPECT_FALSE(input()->isJoystickButtonDown(7));
    // After the disconnect each axis reads 0 again.
    EXPECT_FLOAT_EQ(input()->getJoystickAxis(sf::Joystick::X), 0.0f);
}

TEST_F(InputTest, HeldOverInputsStayUpThroughRepeatsUntilReleasedAndPressedAgain)
{
    // One device at a time: a key (with the system's repeat), a mouse button and a gamepad button.
    struct Device
    {
        const char* name;
        sf::Event press;
        sf::Event release;
        bool (*pressed)(const Input&);
        bool (*down)(const Input&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers the struct
    // holds.
    const Device devices[] = {
        {"key", keyEvent(PRESS, sf::Keyboard::W), keyEvent(RELEASE, sf::Keyboard::W),
         [](const Input& in) { return in.wasKeyPressed(sf::Keyboard::W); },
         [](const Input& in) { return in.isKeyDown(sf::Keyboard::W); }},
        {"mouse", buttonEvent(sf::Event::MouseButtonPressed, sf::Mouse::Left),
         buttonEvent(sf::Event::MouseButtonReleased, sf::Mouse::Left),
         [](const Input& in) { return in.wasMouseButtonPressed(sf::Mouse::Left); },
         [](const Input& in) { return in.isMouseButtonDown(sf::Mouse::Left); }},
        {"pad", padButtonEvent(sf::Event::JoystickButtonPressed, 5),
         padButtonEvent(sf::Event::JoystickButtonReleased, 5),
         [](const Input& in) { return in.wasJoystickButtonPressed(5); },
         [](const Input& in) { return in.isJoystickButtonDown(5); }},
    };
    for (const Device& d : devices)
    {
        SCOPED_TRACE(d.name);
        // A fresh Input for each device keeps one device's hold-over from reaching the next.
        Input::destroyInstance();
        frame({d.press});
        // holdOver makes every input that is down right now count as up until its release is seen.
        // The repeat below therefore neither presses it nor holds it down.
        input()->holdOver();
        EXPECT_FALSE(d.down(*input()));

        frame({d.press}); // a repeat of the held input
        EXPECT_FALSE(d.pressed(*input()));
        EXPECT_FALSE(d.down(*input()));

        // The release ends the hold, so the press after it counts as a normal press.
        frame({d.release});
        EXPECT_FALSE(d.down(*input()));
        frame({d.press});
        EXPECT_TRUE(d.pressed(*input())) << "a fresh press after the release counts";
        EXPECT_TRUE(d.down(*input()));
    }

    // What was up at the time is not held over; losing the focus forgets what was.
    Input::destroyInstance();
    frame({keyEvent(PRESS, sf::Keyboard::A)});
    input()->holdOver();
    // D was up when holdOver was called, so its press counts at once.
    frame({keyEvent(PRESS, sf::Keyboard::D)});
    EXPECT_TRUE(input()->isKeyDown(sf::Keyboard::D));
    frame({plainEvent(sf::Event::LostFocus)});
    // LostFocus forgot the held-over A, so this press makes A down even though no release came in
    // between.
    frame({keyEvent(PRESS, sf::Keyboard::A)});
    EXPECT_TRUE(input()->isKeyDown(sf::Keyboard::A)) << "its release was never seen";
}

TEST_F(InputTest, FocusLossIsAnEdgeOfOneFrame)
{
    frame({plainEvent(sf::Event::LostFocus)});
    EXPECT_TRUE(input()->wasFocusLost());
    frame({});
    EXPECT_FALSE(input()->wasFocusLost());
}

TEST_F(InputTest, CursorConvertsThroughTheMovedCamera)
{
    Camera* camera = Camera::instance();
    // fitToWindow gives an 800 by 600 view centred on 400,300. The move shifts its top-left to
    // 150,-50, so world = pixel + (150, -50) here.
    camera->fitToWindow();
    ASSERT_EQ(camera->getCenter(), sf::Vector2f(400.0f, 300.0f));
    ASSERT_EQ(camera->getSize(), sf::Vector2f(800.0f, 600.0f));
    camera->move(150.0f, -50.0f);

    struct Case
    {
        sf::Vector2i pixel;
        sf::Vector2f world;
        sf::Vector2f screen;
    };
    // In the fourth case pixel x -30 is taken as 0, so screen x is 0 and world x is 0 + 150 = 150.
    const Case cases[] = {
        {{100, 200}, {250.0f, 150.0f}, {100.0f, 200.0f}},
        {{0, 0}, {150.0f, -50.0f}, {0.0f, 0.0f}},
        {{799, 599}, {949.0f, 549.0f}, {799.0f, 599.0f}},
        // Left of or above the window counts as its edge.
        {{-30, 200}, {150.0f, 150.0f}, {0.0f, 200.0f}},
        {{100, -1}, {250.0f, -50.0f}, {100.0f, 0.0f}},
        {{-5, -10}, {150.0f, -50.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        frame({moveEvent(c.pixel.x, c.pixel.y)});
        EXPECT_EQ(input()->getCursorPixel(), c.pixel);
        EXPECT_EQ(input()->getMouseWorldPosition(), c.world) << c.pixel.x << "," << c.pixel.y;
        EXPECT_EQ(input()->getMouseScreenPosition(), c.screen) << c.pixel.x << "," << c.pixel.y;
    }
}

TEST_F(InputTest, CursorWorldPositionScalesWithTheCameraSize)
{
    Camera* camera = Camera::instance();
    camera->setCenter(1000.0f, 500.0f);
    camera->setSize(1600.0f, 1200.0f);

    // The top-left is the centre minus half the size: 1000 - 800 = 200 and 500 - 600 = -100. Pixel
    // 200,150 at two units each gives 200 + 400 = 600 and -100 + 300 = 200.
    frame({moveEvent(200, 150)});

    // Left edge 200, top edge -100; each window pixel spans two world units.
    EXPECT_EQ(input()->getMouseWorldPosition(), sf::Vector2f(600.0f, 200.0f));
}

TEST_F(InputTest, CursorMapsThroughTheLetterboxAtEveryWindowSize)
{
    // A real window, so each size below goes through the letterbox of the window as it actually
    // is.
    ScopedTestWindow window;
    Camera* camera = Camera::instance();
    camera->fitToWindow();
    camera->move(150.0f, -50.0f);

    // The view keeps its 800 by 600 and fills the largest 4:3 picture that fits, centred; pixels in the bars
    // lie beyond the picture's edges. World = screen + the view's top-left (150, -50). Sizes fit the test
    // server's screen.
    struct Case
    {
        sf::Vector2u size;
        sf::Vector2i pixel;
        sf::Vector2f screen;
    };
    // Two worked cases. At 1000 by 600 the scale is min(1.25, 1) = 1 and the picture starts at x
    // 100, so pixel 40 gives 40 - 100 = -60. At 640 by 720 the scale is 0.8 and the picture starts
    // at y 120, so pixel y 568 gives (568 - 120) / 0.8 = 560.
    const Case cases[] = {
        {{1000, 750}, {0, 0}, {0.0f, 0.0f}},
        {{1000, 750}, {500, 375}, {400.0f, 300.0f}},
        {{1000, 750}, {1000, 750}, {800.0f, 600.0f}},
        // Pillarbox: the picture is 800 by 600 from x 100.
        {{1000, 600}, {100, 0}, {0.0f, 0.0f}},
        {{1000, 600}, {500, 300}, {400.0f, 300.0f}},
        {{1000, 600}, {899, 599}, {799.0f, 599.0f}},
        {{1000, 600}, {40, 300}, {-60.0f, 300.0f}},
        {{1000, 600}, {960, 10}, {860.0f, 10.0f}},
        // Letterbox: the picture is 640 by 480 from y 120.
        {{640, 720}, {0, 120}, {0.0f, 0.0f}},
        {{640, 720}, {320, 360}, {400.0f, 300.0f}},
        {{640, 720}, {80, 568}, {100.0f, 560.0f}},
        {{640, 720}, {320, 20}, {400.0f, -125.0f}},
        {{640, 720}, {320, 700}, {400.0f, 725.0f}},
        // Left of or above the window still counts as its edge, which lies in a bar here.
        {{1000, 600}, {-30, 300}, {-100.0f, 300.0f}},
    };
    for (const Case& c : cases)
    {
        // The size is set only when it changes. The ASSERT confirms the window really has the size
        // before any pixel is mapped through it.
        if (RenderWindowUser::getSize() != c.size)
            RenderWindowUser::getWindow()->setSize(c.size);
        ASSERT_EQ(RenderWindowUser::getSize(), c.size);
        frame({moveEvent(c.pixel.x, c.pixel.y)});
        const sf::Vector2f screen = input()->getMouseScreenPosition();
        const sf::Vector2f world = input()->getMouseWorldPosition();
        const std::string what = std::to_string(c.size.x) + "x" + std::to_string(c.size.y) + " at " +
                                 std::to_string(c.pixel.x) + "," + std::to_string(c.pixel.y);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f) << what;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f) << what;
        EXPECT_NEAR(world.x, c.screen.x + 150.0f, 1e-3f) << what;
        EXPECT_NEAR(world.y, c.screen.y - 50.0f, 1e-3f) << what;
    }
    // This sets the window back to 800 by 600 for later tests. A failed ASSERT above returns
    // before reaching this line.
    RenderWindowUser::getWindow()->setSize({800, 600});
}

TEST_F(InputTest, TriggerPushIsAnEdgeOfTheFrameItCrossesTheMark)
{
    const sf::Joystick::Axis R = Gamepad::RIGHT_TRIGGER;
    struct Step
    {
        float position;
        bool pushed;
        const char* what;
    };
    // A trigger rests at -100 on Linux; the mark is 30.
    const Step steps[] = {
        {-100.0f, false, "at rest"},
        {30.0f, false, "on the mark"},
        {31.0f, true, "past it"},
        {100.0f, false, "further in"},
        {80.0f, false, "eased, still past"},
        {-100.0f, false, "let go"},
        {100.0f, true, "pulled again"},
        {100.0f, false, "held"},
    };
    // pushed is true only in the frame where the axis goes from 30 or below to above 30. 31
    // crosses; 100 and 80 stay past the mark; after -100, the pull to 100 crosses again.
    for (const Step& step : steps)
    {
        frame({padMoveEvent(R, step.position)});
        EXPECT_EQ(input()->wasJoystickAxisPushed(R), step.pushed) << step.what;
        EXPECT_FALSE(input()->wasJoystickAxisPushed(Gamepad::LEFT_TRIGGER)) << step.what;
    }
    // The cross to 90 sets the edge even though the frame ends back at rest.
    frame({padMoveEvent(R, -100.0f), padMoveEvent(R, 90.0f), padMoveEvent(R, -100.0f)});
    EXPECT_TRUE(input()->wasJoystickAxisPushed(R)) << "pulled and let go within one frame";
    frame({});
    EXPECT_FALSE(input()->wasJoystickAxisPushed(R));
}

TEST_F(InputTest, TheDeviceMovedLastAims)
{
    struct Step
    {
        std::vector<sf::Event> events;
        AimDevice device;
        sf::Vector2f stickAim;
        const char* what;
    };
    const sf::Joystick::Axis U = Gamepad::RIGHT_X;
    const sf::Joystick::Axis V = Gamepad::RIGHT_Y;
    const AimDevice MOUSE = AimDevice::Mouse;
    const AimDevice PAD = AimDevice::Gamepad;
    // The right stick is on U and V. Pushed right it gives (1,0). Adding 100 down gives (100,100),
    // and 100 / sqrt(20000) ≈ 0.707107 for each axis.
    const Step steps[] = {
        {{}, MOUSE, {0, -1}, "the mouse at first, the stick aim straight up"},
        {{padMoveEvent(U, 20.0f)}, MOUSE, {0, -1}, "the stick inside its dead zone"},
        {{padMoveEvent(Gamepad::LEFT_X, 100.0f)}, MOUSE, {0, -1}, "the left stick walks, it does not aim"},
        {{padMoveEvent(U, 100.0f)}, PAD, {1, 0}, "the right stick pushed right"},
        {{padMoveEvent(V, 100.0f)}, PAD, {0.707107f, 0.707107f}, "and down"},
        {{padMoveEvent(U, 0.0f), padMoveEvent(V, 0.0f)},
         PAD,
         {0.707107f, 0.707107f},
         "let go, one axis event after the other: it keeps the last frame's direction"},
        {{moveEvent(300, 200)}, MOUSE, {0.707107f, 0.707107f}, "the mouse moved"},
        {{padMoveEvent(V, -60.0f), moveEvent(310, 200)}, MOUSE, {0, -1}, "both in one frame: the later wins"},
        {{moveEvent(320, 200), padMoveEvent(V, -70.0f)}, PAD, {0, -1}, "the other way round"},
        {{moveEvent(320, 200)}, PAD, {0, -1}, "the window's echo of a warp to where the cursor is"},
        {{plainEvent(sf::Event::JoystickDisconnected)}, MOUSE, {0, -1}, "the pad pulled out"},
    };
    for (const Step& step : steps)
    {
        frame(step.events);
        EXPECT_EQ(input()->getAimDevice(), step.device) << step.what;
        EXPECT_NEAR(input()->getStickAim().x, step.stickAim.x, 1e-5f) << step.what;
        EXPECT_NEAR(input()->getStickAim().y, step.stickAim.y, 1e-5f) << step.what;
    }
}

// A recorded or watched game takes the cursor in the game's screen units: the same point of the world at
// every window size, as in the sim, which has no window.
TEST_F(InputTest, CursorInScreenUnitsAimsAlikeAtEveryWindowSize)
{
    ScopedTestWindow window;
    Camera* camera = Camera::instance();
    camera->fitToWindow();
    camera->move(150.0f, -50.0f);
    // With screen units on, event coordinates are read as 800 by 600 screen units whatever the
    // window size. So 700,20 always lands at world 700 + 150, 20 - 50, and centreCursor puts the
    // cursor at 400,300.
    input()->setCursorInScreenUnits(true);
    input()->centreCursor();
    EXPECT_EQ(input()->getCursorPixel(), sf::Vector2i(400, 300));
    for (const sf::Vector2u size : {sf::Vector2u(800, 600), sf::Vector2u(1000, 600), sf::Vector2u(640, 720)})
    {
        if (RenderWindowUser::getSize() != size)
            RenderWindowUser::getWindow()->setSize(size);
        ASSERT_EQ(RenderWindowUser::getSize(), size);
        frame({moveEvent(700, 20)});
        const std::string what = std::to_string(size.x) + "x" + std::to_string(size.y);
        EXPECT_EQ(input()->getMouseWorldPosition(), sf::Vector2f(850.0f, -30.0f)) << what;
        EXPECT_EQ(input()->getMouseScreenPosition(), sf::Vector2f(700.0f, 20.0f)) << what;
    }
    // Off again: the window's pixel, through the letterbox of 640 by 720 (picture 640 by 480 from y 120).
    input()->setCursorInScreenUnits(false);
    // Worked through the letterbox: 320 / 0.8 = 400 and (360 - 120) / 0.8 = 300.
    frame({moveEvent(320, 360)});
    EXPECT_EQ(input()->getMouseScreenPosition(), sf::Vector2f(400.0f, 300.0f));
    RenderWindowUser::getWindow()->setSize({800, 600});
}

// X says nothing when the window changes under a still pointer: the game takes the pointer's place in the
// resized window at once, kept within it, not the pixel it had in the old one.
TEST_F(InputTest, AfterAResizeTheStillPointerAimsThroughTheNewWindow)
{
    ScopedTestWindow window;
    Camera::instance()->fitToWindow();
    sf::RenderWindow* real = RenderWindowUser::getWindow();
    struct Case
    {
        sf::Vector2u size;
        sf::Vector2i pointer;
        sf::Vector2i cursor;
        sf::Vector2f screen;
    };
    const Case cases[] = {
        // The picture is 333 by 250 from y 263: the pointer beyond the right edge counts as that edge.
        {{333, 777}, {700, 400}, {332, 400}, {797.598f, 328.8f}},
        // Pillarbox: the picture is 800 by 600 from x 100.
        {{1000, 600}, {700, 400}, {700, 400}, {600.0f, 400.0f}},
    };
    for (const Case& c : cases)
    {
        // Starting from 800 by 600 puts the pointer in a known window before each resize.
        real->setSize({800, 600});
        sf::Mouse::setPosition(c.pointer, *real);
        pumpUntilCursorAt(c.pointer);
        // The game's cursor elsewhere, as a stale pixel would leave it.
        frame({moveEvent(100, 100)});
        real->setSize(c.size);
        const std::string what = std::to_string(c.size.x) + "x" + std::to_string(c.size.y);
        // No move event is sent after the resize. The cursor must reach the clamped pixel from the
        // events the resize itself produces.
        pumpUntilCursorAt(c.cursor);
        EXPECT_EQ(input()->getCursorPixel(), c.cursor) << what;
        const sf::Vector2f screen = input()->getMouseScreenPosition();
        EXPECT_NEAR(screen.x, c.screen.x, 1e-2f) << what;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-2f) << what;
    }
    real->setSize({800, 600});
}
