#include "core/Input.hpp"
#include "core/Camera.hpp"
#include "core/EventHandler.hpp"
#include "core/RenderWindowUser.hpp"
#include "support/ScopedTestWindow.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace
{
sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code)
{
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
    static void frame(std::initializer_list<sf::Event> events)
    {
        Input::instance()->resetEdges();
        for (const sf::Event& event : events)
            EventHandler::instance()->handleEvent(event);
    }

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

    sf::Vector2f savedCentre_;
    sf::Vector2f savedSize_;
};
} // namespace

TEST_F(InputTest, NothingIsPressedOrDownBeforeAnyEvent)
{
    EXPECT_FALSE(anyKeyOrButtonState());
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

    EXPECT_FALSE(anyKeyOrButtonState());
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
    for (unsigned button : {static_cast<unsigned>(sf::Joystick::ButtonCount), 5000u})
    {
        frame({padButtonEvent(sf::Event::JoystickButtonPressed, button)});
        EXPECT_FALSE(input()->wasJoystickButtonPressed(static_cast<int>(button))) << button;
    }

    // Pulling the pad out lets go of everything it held.
    frame({plainEvent(sf::Event::JoystickDisconnected)});
    EXPECT_FALSE(input()->isJoystickButtonDown(7));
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
        Input::destroyInstance();
        frame({d.press});
        input()->holdOver();
        EXPECT_FALSE(d.down(*input()));

        frame({d.press}); // a repeat of the held input
        EXPECT_FALSE(d.pressed(*input()));
        EXPECT_FALSE(d.down(*input()));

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
    frame({keyEvent(PRESS, sf::Keyboard::D)});
    EXPECT_TRUE(input()->isKeyDown(sf::Keyboard::D));
    frame({plainEvent(sf::Event::LostFocus)});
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

    frame({moveEvent(200, 150)});

    // Left edge 200, top edge -100; each window pixel spans two world units.
    EXPECT_EQ(input()->getMouseWorldPosition(), sf::Vector2f(600.0f, 200.0f));
}

TEST_F(InputTest, ScreenPositionStaysInTheDefaultViewAfterAResize)
{
    ScopedTestWindow window;
    Camera* camera = Camera::instance();
    camera->fitToWindow();
    camera->move(150.0f, -50.0f);

    // The view keeps its 800 by 600 world units and stretches over the window: the cursor's share of the
    // window is its share of the screen, and the window's centre is the screen's centre at any size.
    for (const sf::Vector2u size : {sf::Vector2u(1000, 750), sf::Vector2u(1600, 900)})
    {
        RenderWindowUser::getWindow()->setSize(size);
        ASSERT_EQ(RenderWindowUser::getSize(), size);
        const struct
        {
            sf::Vector2i pixel;
            sf::Vector2f screen;
        } cases[] = {
            {{0, 0}, {0.0f, 0.0f}},
            {{static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)}, {400.0f, 300.0f}},
            {{static_cast<int>(size.x), static_cast<int>(size.y)}, {800.0f, 600.0f}},
            {{static_cast<int>(size.x / 4), static_cast<int>(size.y / 2)}, {200.0f, 300.0f}},
        };
        for (const auto& c : cases)
        {
            frame({moveEvent(c.pixel.x, c.pixel.y)});
            const sf::Vector2f screen = input()->getMouseScreenPosition();
            EXPECT_NEAR(screen.x, c.screen.x, 1e-3f) << size.x << "x" << size.y << " at " << c.pixel.x;
            EXPECT_NEAR(screen.y, c.screen.y, 1e-3f) << size.x << "x" << size.y << " at " << c.pixel.y;
        }
    }
}
