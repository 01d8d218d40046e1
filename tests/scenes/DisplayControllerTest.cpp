/*
 * Drives DisplayController against a real SFML window and the shared SettingsStore. It checks that
 * F11 and Alt+Enter switch between an 800x600 window and a desktop-sized fullscreen one, and that
 * setting changes reach the window. It also checks that a forced mode overrides the stored one and
 * that remaking the window keeps textures, held keys and the cursor's place. Each frame drains the
 * window's own events, resets input edges, feeds the test's events through EventHandler, then
 * calls afterEvents, in that order. Settings, input, camera, fullscreen and vertical sync are
 * process-wide, so the fixture resets them at both ends.
 */
#include "scenes/DisplayController.hpp"

#include "core/Camera.hpp"
#include "core/EventHandler.hpp"
#include "core/Input.hpp"
#include "core/Letterbox.hpp"
#include "core/RenderWindowUser.hpp"
#include "prefs/SettingsStore.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A real window under the test's X server, whose screen (the desktop mode) is what fullscreen fills.

namespace
{
sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code, bool alt = false)
{
    // Only type, code and alt are set; the other modifier flags stay zero from value
    // initialisation.
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    event.key.alt = alt;
    return event;
}
const sf::Event::EventType PRESS = sf::Event::KeyPressed;
const sf::Event::EventType RELEASE = sf::Event::KeyReleased;

sf::Vector2u desktopSize()
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.width, desktop.height};
}

/// What the window shows before display, read back from the back buffer.
sf::Image capture()
{
    const sf::RenderWindow& window = *RenderWindowUser::getWindow();
    sf::Texture texture;
    // The texture is made at the window's size, and update copies the window's current contents
    // into it. A failed create is reported, but an image is still returned.
    EXPECT_TRUE(texture.create(window.getSize().x, window.getSize().y));
    texture.update(window);
    return texture.copyToImage();
}

/// White pixels of the image inside the rectangle.
int whitePixels(const sf::Image& image, sf::IntRect rect)
{
    int count = 0;
    // Only exact white counts, so grey, blended edges of drawn text are not counted.
    for (int y = rect.top; y < rect.top + rect.height; ++y)
        for (int x = rect.left; x < rect.left + rect.width; ++x)
            if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == sf::Color::White)
                ++count;
    return count;
}

class DisplayControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Input is destroyed so key state from an earlier test cannot carry over, and settings
        // return to defaults before the window is touched.
        Input::destroyInstance();
        SettingsStore::instance()->update(Settings());
        savedCamera_ = *Camera::instance();
        // An earlier test may have left a window open. Only a window opened here is closed in
        // TearDown, and either way it must be 800x600 for the size checks.
        if (!RenderWindowUser::getWindow())
        {
            RenderWindowUser::instance()->openWindow(800, 600, 32, "display test");
            RenderWindowUser::instance()->setFramerateLimit(60);
            openedHere_ = true;
        }
        ASSERT_EQ(RenderWindowUser::getSize(), sf::Vector2u(800, 600));
        Camera::instance()->fitToWindow();
    }
    void TearDown() override
    {
        SettingsStore::instance()->update(Settings());
        RenderWindowUser* user = RenderWindowUser::instance();
        // Switching back to windowed with vertical sync off undoes what a test left on the shared
        // RenderWindowUser, whether or not the window is closed next.
        user->setFullscreen(false);
        user->setVerticalSync(false);
        // Only the sf::View part of the camera is assigned back, from the copy taken in SetUp.
        static_cast<sf::View&>(*Camera::instance()) = savedCamera_;
        drainWindowEvents();
        if (openedHere_)
            user->closeWindow();
        Input::destroyInstance();
    }

    /// One frame's input as the game takes it, then the controller's turn; the window's own events (focus,
    /// exposure) are dropped so that only the test's reach the input state.
    static void frame(DisplayController& controller, const std::vector<sf::Event>& events = {})
    {
        drainWindowEvents();
        // Edges are reset before the events, so a press counts as new in this frame only.
        Input::instance()->resetEdges();
        for (const sf::Event& event : events)
            EventHandler::instance()->handleEvent(event);
        controller.afterEvents();
    }

    static void drainWindowEvents()
    {
        sf::Event event;
        while (RenderWindowUser::getWindow() && RenderWindowUser::getWindow()->pollEvent(event))
        {
        }
    }

    static bool fullscreenShown()
    {
        // Fullscreen is judged by both the flag and the size, so a flag set without a remade
        // window fails.
        return RenderWindowUser::isFullscreen() && RenderWindowUser::getSize() == desktopSize();
    }
    static bool windowShown()
    {
        return !RenderWindowUser::isFullscreen() && RenderWindowUser::getSize() == sf::Vector2u(800, 600);
    }
    static bool storedFullscreen() { return SettingsStore::instance()->settings().fullscreen; }

    static void storeSettings(void (*change)(Settings&))
    {
        Settings settings = SettingsStore::instance()->settings();
        change(settings);
        SettingsStore::instance()->update(settings);
    }

    sf::View savedCamera_;
    bool openedHere_ = false;
};
} // namespace

TEST_F(DisplayControllerTest, F11AndAltEnterToggleFullscreenAndTheSettingsRememberIt)
{
    // The two modes are told apart by size, so the screen must not itself be 800x600.
    ASSERT_NE(desktopSize(), sf::Vector2u(800, 600)) << "the test's screen must differ from the window";
    DisplayController controller(*SettingsStore::instance());
    struct Step
    {
        const char* what;
        std::vector<sf::Event> events;
        bool fullscreen;
    };
    // Each step's events feed one frame, after which both the shown mode and the stored setting
    // must equal the step's value. After a remake a held LAlt counts as up, so a lone Enter does
    // nothing. An Enter whose event carries alt still toggles, as do left or right Alt pressed in
    // the same frame.
    const Step steps[] = {
        {"F11", {keyEvent(PRESS, sf::Keyboard::F11), keyEvent(RELEASE, sf::Keyboard::F11)}, true},
        {"F11 again", {keyEvent(PRESS, sf::Keyboard::F11)}, false},
        {"left Alt held, then Enter",
         {keyEvent(PRESS, sf::Keyboard::LAlt), keyEvent(PRESS, sf::Keyboard::Return)},
         true},
        {"Enter again: Alt's release went to the old window, so Alt counts as up",
         {keyEvent(PRESS, sf::Keyboard::Return)},
         true},
        {"Enter with Alt still held, as the event reports", {keyEvent(PRESS, sf::Keyboard::Return, true)}, false},
        {"Enter alone",
         {keyEvent(RELEASE, sf::Keyboard::LAlt), keyEvent(PRESS, sf::Keyboard::Return)},
         false},
        {"a quick Alt+Enter, pressed and let go within one frame",
         {keyEvent(PRESS, sf::Keyboard::LAlt, true), keyEvent(PRESS, sf::Keyboard::Return, true),
          keyEvent(RELEASE, sf::Keyboard::Return, true), keyEvent(RELEASE, sf::Keyboard::LAlt)},
         true},
        {"right Alt and Enter",
         {keyEvent(PRESS, sf::Keyboard::RAlt), keyEvent(PRESS, sf::Keyboard::Return)},
         false},
        {"F10 is not F11", {keyEvent(PRESS, sf::Keyboard::F10)}, false},
        {"nothing", {}, false},
        {"F11", {keyEvent(PRESS, sf::Keyboard::F11)}, true},
        {"F11 back to the window", {keyEvent(PRESS, sf::Keyboard::F11)}, false},
    };
    for (const Step& step : steps)
    {
        frame(controller, step.events);
        // The size is printed on failure to show which mode the window actually ended in.
        EXPECT_EQ(step.fullscreen ? fullscreenShown() : windowShown(), true)
            << step.what << ": " << RenderWindowUser::getSize().x << "x" << RenderWindowUser::getSize().y;
        EXPECT_EQ(storedFullscreen(), step.fullscreen) << step.what;
    }
}

TEST_F(DisplayControllerTest, TheWindowFollowsTheSettingsWhenTheyChange)
{
    DisplayController controller(*SettingsStore::instance());
    // A 100x30 strip at the right end of the top edge of the 800x600 window, where the frame-rate
    // counter is drawn.
    const sf::IntRect corner(700, 0, 100, 30);
    // Draws a frame with nothing but what beforeDisplay adds, counts white pixels in the corner
    // before display, then presents it.
    auto fpsWhite = [&]
    {
        RenderWindowUser* user = RenderWindowUser::instance();
        Camera::instance()->fitToWindow();
        user->clear();
        user->applyCamera();
        controller.beforeDisplay();
        const int white = whitePixels(capture(), corner);
        user->display();
        return white;
    };
    EXPECT_EQ(fpsWhite(), 0) << "no counter by default";

    storeSettings([](Settings& s) { s.showFps = true; });
    frame(controller);
    // More than 20 white pixels is taken as the counter's text being drawn.
    EXPECT_GT(fpsWhite(), 20) << "the counter drawn in the top-right corner";

    storeSettings([](Settings& s) { s.verticalSync = true; });
    frame(controller);
    EXPECT_TRUE(RenderWindowUser::isVerticalSync());
    EXPECT_TRUE(windowShown());

    // Turning fullscreen on remakes the window, so vertical sync has to be applied again to the
    // new one.
    storeSettings([](Settings& s) { s.fullscreen = true; });
    frame(controller);
    EXPECT_TRUE(fullscreenShown());
    EXPECT_TRUE(RenderWindowUser::isVerticalSync()) << "vertical sync carried over to the new window";

    // Resetting to defaults in one step must undo all three changes within one frame.
    storeSettings([](Settings& s) { s = Settings(); });
    frame(controller);
    EXPECT_TRUE(windowShown());
    EXPECT_FALSE(RenderWindowUser::isVerticalSync());
    EXPECT_EQ(fpsWhite(), 0) << "the counter hidden again";
}

TEST_F(DisplayControllerTest, ARunCanBeForcedFullscreenOrWindowedWithoutChangingTheSetting)
{
    {
        SCOPED_TRACE("--fullscreen over a windowed setting");
        // The second argument forces fullscreen for this run while the stored setting stays
        // windowed.
        DisplayController controller(*SettingsStore::instance(), true);
        frame(controller);
        EXPECT_TRUE(fullscreenShown());
        EXPECT_FALSE(storedFullscreen());

        storeSettings([](Settings& s) { s.verticalSync = true; });
        frame(controller);
        EXPECT_TRUE(fullscreenShown()) << "another setting changed: still forced";

        // F11 toggles from the mode shown, not the stored one. The forced fullscreen becomes
        // windowed, and the stored value stays false; the next F11 stores true.
        frame(controller, {keyEvent(PRESS, sf::Keyboard::F11)});
        EXPECT_TRUE(windowShown()) << "F11 goes by what is shown";
        EXPECT_FALSE(storedFullscreen());
        frame(controller, {keyEvent(PRESS, sf::Keyboard::F11)});
        EXPECT_TRUE(fullscreenShown());
        EXPECT_TRUE(storedFullscreen()) << "and from then on the player's choice is remembered";
    }
    // Settings and the window are put back between the two cases, so the second starts windowed
    // with default settings.
    SettingsStore::instance()->update(Settings());
    RenderWindowUser::instance()->setFullscreen(false);
    {
        SCOPED_TRACE("--windowed over a fullscreen setting");
        storeSettings([](Settings& s) { s.fullscreen = true; });
        DisplayController controller(*SettingsStore::instance(), false);
        frame(controller);
        EXPECT_TRUE(windowShown());
        EXPECT_TRUE(storedFullscreen());

        // Once the stored fullscreen value changes, the window follows it, so turning it back on
        // shows fullscreen despite the forced windowed start.
        storeSettings([](Settings& s) { s.fullscreen = false; });
        frame(controller);
        storeSettings([](Settings& s) { s.fullscreen = true; });
        frame(controller);
        EXPECT_TRUE(fullscreenShown()) << "the settings screen changed fullscreen: followed from then on";

        // forceFullscreen acts at once, without a frame; std::nullopt lifts the forcing so the
        // stored setting applies again.
        controller.forceFullscreen(false);
        EXPECT_TRUE(windowShown());
        controller.forceFullscreen(std::nullopt);
        EXPECT_TRUE(fullscreenShown()) << "no longer forced: the setting again";
    }
}

TEST_F(DisplayControllerTest, RemakingTheWindowKeepsTexturesTheCursorsPlaceAndHeldInput)
{
    DisplayController controller(*SettingsStore::instance());
    sf::RenderWindow* window = RenderWindowUser::getWindow();
    sf::Image pixels;
    pixels.create(4, 4, sf::Color(10, 200, 30));
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(pixels));
    // The point is away from the centre, so a reset or rescaled cursor would show in the checks
    // after the remake.
    const sf::Vector2i cursor(600, 150);
    // W is pressed in its own frame and never released, so it must still be down after the remake.
    frame(controller, {keyEvent(PRESS, sf::Keyboard::W)});
    Input::instance()->setCursorPixel(cursor);

    frame(controller, {keyEvent(PRESS, sf::Keyboard::F11)});
    ASSERT_TRUE(fullscreenShown());
    EXPECT_EQ(RenderWindowUser::getWindow(), window) << "the same window object, made again";
    EXPECT_TRUE(Input::instance()->isKeyDown(sf::Keyboard::W)) << "held keys stay held";
    // Screen coordinates stay the same after the switch to fullscreen; only the window pixel under
    // them changes, as Letterbox computes for the desktop size.
    const sf::Vector2f screen = Input::instance()->getMouseScreenPosition();
    EXPECT_NEAR(screen.x, 600.0f, 1.0f) << "the cursor stays over the same point of the picture";
    EXPECT_NEAR(screen.y, 150.0f, 1.0f);
    EXPECT_EQ(Input::instance()->getCursorPixel(), Letterbox(desktopSize()).screenToPixel({600.0f, 150.0f}));

    // The old texture still draws, and screen space is scaled into the picture.
    RenderWindowUser* user = RenderWindowUser::instance();
    Camera::instance()->fitToWindow();
    user->clear();
    user->applyCamera();
    // The 4x4 texture scaled tenfold covers screen points 100 to 140 across and 200 to 240 down.
    // Point (120, 220) is in its middle and is mapped through Letterbox to the desktop pixel
    // checked below.
    sf::Sprite sprite(texture);
    sprite.setScale(10.0f, 10.0f);
    sprite.setPosition(100.0f, 200.0f);
    user->drawInScreenSpace(&sprite);
    const sf::Image shown = capture();
    user->display();
    const sf::Vector2i inside = Letterbox(desktopSize()).screenToPixel({120.0f, 220.0f});
    EXPECT_EQ(shown.getPixel(static_cast<unsigned>(inside.x), static_cast<unsigned>(inside.y)),
              sf::Color(10, 200, 30));
}

TEST(DisplayControllerHeadlessTest, WithoutAWindowTheModeIsOnlyRemembered)
{
    // Window state is process-wide, so once any test has opened a window this case cannot run.
    if (RenderWindowUser::getWindow())
        GTEST_SKIP() << "a window was opened earlier in this process";
    Settings settings;
    settings.fullscreen = true;
    settings.verticalSync = true;
    SettingsStore::instance()->update(settings);
    {
        DisplayController controller(*SettingsStore::instance());
        // Both hooks run with no window. The wanted mode is only recorded on RenderWindowUser, the
        // size stays 800x600 and no window appears.
        controller.afterEvents();
        controller.beforeDisplay();
    }
    EXPECT_EQ(RenderWindowUser::getWindow(), nullptr);
    EXPECT_TRUE(RenderWindowUser::isFullscreen());
    EXPECT_EQ(RenderWindowUser::getSize(), sf::Vector2u(800, 600));
    // Settings, fullscreen and vertical sync are reset so later tests start from defaults.
    SettingsStore::instance()->update(Settings());
    RenderWindowUser::instance()->setFullscreen(false);
    RenderWindowUser::instance()->setVerticalSync(false);
}
