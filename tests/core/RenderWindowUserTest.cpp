/*
 * Tests drawing through the RenderWindowUser singleton: with no window every draw is skipped and
 * no call is counted; with a window, screen-space drawing ignores the Camera view while world
 * drawing follows it, null drawables are skipped, and a resized window keeps a 4:3 picture between
 * black bars. Frames are checked by copying the window into an image before display. The fixture
 * opens an 800x600 window once per suite only if none exists and closes only one it opened itself.
 * Each test saves the camera's view and restores it afterwards, so tests can run in any order.
 */
#include "core/RenderWindowUser.hpp"
#include "core/Camera.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <gtest/gtest.h>

#include <string>

// The window is process-wide: it is closed again after these tests so the rest run headless.

namespace
{
// Returns a filled 6x6 square; the pixel checks probe two pixels inside its top-left corner, e.g.
// (32,502) for a square placed at (30,500).
sf::RectangleShape square(sf::Vector2f position, sf::Color colour)
{
    sf::RectangleShape shape({6.0f, 6.0f});
    shape.setPosition(position);
    shape.setFillColor(colour);
    return shape;
}

/// What the window shows before display, read back from the back buffer.
sf::Image capture(const sf::RenderWindow& window)
{
    sf::Texture texture;
    EXPECT_TRUE(texture.create(window.getSize().x, window.getSize().y));
    // update(window) copies a window-sized block of pixels, which is why the texture was created
    // at the window's size just above.
    texture.update(window);
    return texture.copyToImage();
}
} // namespace

TEST(RenderWindowUserHeadlessTest, DrawingWithoutAWindowIsANoOp)
{
    // The headless behaviour can only be seen if no earlier test left a window open, so the test
    // is skipped otherwise.
    if (RenderWindowUser::getWindow())
        GTEST_SKIP() << "a window was opened earlier in this process";
    RenderWindowUser* user = RenderWindowUser::instance();
    const sf::RectangleShape shape = square({10.0f, 10.0f}, sf::Color::Red);
    // The counter is compared before and after rather than against zero, so the check holds
    // whatever it held when the test began.
    const unsigned before = RenderWindowUser::getDrawCalls();

    user->clear();
    user->draw(&shape);
    user->drawInScreenSpace(&shape);

    EXPECT_EQ(RenderWindowUser::getDrawCalls(), before);
    // Without a window the reported size is 800x600, the same size the fixture opens.
    EXPECT_EQ(RenderWindowUser::getSize(), sf::Vector2u(800, 600));
}

class RenderWindowUserTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // A window opened elsewhere in the process is reused, and openedHere stays false so
        // teardown leaves it open.
        if (RenderWindowUser::getWindow())
            return;
        RenderWindowUser::instance()->openWindow(800, 600, 32, "test");
        openedHere = true;
    }
    static void TearDownTestSuite()
    {
        if (openedHere)
        {
            RenderWindowUser::instance()->closeWindow();
            openedHere = false;
            return;
        }
        // Someone else's window stays; its events (focus, exposure) must not reach later frames.
        sf::Event event;
        while (RenderWindowUser::getWindow()->pollEvent(event))
        {
        }
    }

    void SetUp() override
    {
        // Only the sf::View part of the camera is kept; TearDown writes it back through the same
        // base.
        saved_ = *Camera::instance();
        ASSERT_NE(RenderWindowUser::getWindow(), nullptr);
        // Every pixel coordinate in these tests assumes an 800x600 window, so any other size stops
        // the test here.
        ASSERT_EQ(RenderWindowUser::getSize(), sf::Vector2u(800, 600));
        Camera::instance()->fitToWindow();
        user_->display();
    }
    void TearDown() override
    {
        static_cast<sf::View&>(*Camera::instance()) = saved_;
        // Restoring the view alone does not change the window, so it is applied again and a frame
        // is presented.
        user_->applyCamera();
        user_->display();
    }

    RenderWindowUser* user_ = RenderWindowUser::instance();
    sf::View saved_;
    static inline bool openedHere = false;
};

TEST_F(RenderWindowUserTest, ScreenSpaceDrawingIgnoresTheCameraAndLeavesTheShapeInPlace)
{
    Camera* camera = Camera::instance();
    // With the 800x600 view centred at (1400,900) the visible world spans 1000..1800 across and
    // 600..1200 down.
    camera->setCenter(1400.0f, 900.0f);
    user_->applyCamera();
    // Visible world: left 1000, top 600.
    const sf::RectangleShape hud = square({30.0f, 500.0f}, sf::Color::Red);
    const sf::RectangleShape world = square({1100.0f, 650.0f}, sf::Color::Green);

    user_->clear();
    user_->drawInScreenSpace(&hud);
    user_->draw(&world);
    const sf::Image shown = capture(*RenderWindowUser::getWindow());

    EXPECT_EQ(hud.getPosition(), sf::Vector2f(30.0f, 500.0f));
    // The HUD square lands at its own coordinates, (30,500), whatever the camera shows.
    EXPECT_EQ(shown.getPixel(32, 502), sf::Color::Red);
    // The world square at (1100,650) appears at window pixel (100,50), offset by the view's left
    // 1000 and top 600; (102,52) lies inside it.
    EXPECT_EQ(shown.getPixel(102, 52), sf::Color::Green);
    EXPECT_EQ(shown.getPixel(20, 20), sf::Color::Black);
    // Each drawn shape counts as one call in this frame.
    EXPECT_EQ(RenderWindowUser::getDrawCalls(), 2u);

    // The same shape drawn again lands at the same pixels: nothing accumulated on it.
    user_->clear();
    user_->drawInScreenSpace(&hud);
    const sf::Image again = capture(*RenderWindowUser::getWindow());
    EXPECT_EQ(again.getPixel(32, 502), sf::Color::Red);
    EXPECT_EQ(hud.getPosition(), sf::Vector2f(30.0f, 500.0f));
}

TEST_F(RenderWindowUserTest, NullDrawablesAreIgnored)
{
    user_->clear();
    user_->draw(nullptr);
    user_->drawInScreenSpace(nullptr);

    EXPECT_EQ(RenderWindowUser::getDrawCalls(), 0u);
    user_->display();
    // getLastFrameDrawCalls reports the frame just displayed, which stays zero when only nulls
    // were passed.
    EXPECT_EQ(RenderWindowUser::getLastFrameDrawCalls(), 0u);
}

TEST_F(RenderWindowUserTest, AResizedWindowShowsThePictureAtFourByThreeBetweenBlackBars)
{
    Camera* camera = Camera::instance();
    camera->setCenter(1400.0f, 900.0f);
    // Visible world: left 1000, top 600. A white floor fills the view, so the bars show where it is not
    // drawn.
    sf::RectangleShape floor({800.0f, 600.0f});
    // The floor covers exactly the visible world, 1000..1800 by 600..1200, so every picture pixel
    // not covered by a square is white.
    floor.setPosition(1000.0f, 600.0f);
    const sf::RectangleShape hud = square({30.0f, 500.0f}, sf::Color::Red);
    const sf::RectangleShape world = square({1100.0f, 650.0f}, sf::Color::Green);

    struct Case
    {
        sf::Vector2u size;
        float scale;
        sf::Vector2i picture; // top-left corner
    };
    // Sizes that fit the test server's screen.
    const Case cases[] = {
        {{1000, 600}, 1.0f, {100, 0}}, // pillarbox
        {{640, 720}, 0.8f, {0, 120}},  // letterbox
        {{1000, 750}, 1.25f, {0, 0}},  // 4:3, no bars
    };
    for (const Case& c : cases)
    {
        const std::string what = std::to_string(c.size.x) + "x" + std::to_string(c.size.y);
        RenderWindowUser::getWindow()->setSize(c.size);
        // The resize must show in getSize at once, or the expected bars would not match.
        ASSERT_EQ(RenderWindowUser::getSize(), c.size);
        user_->clear();
        user_->applyCamera();
        floor.setFillColor(sf::Color::White);
        user_->draw(&floor);
        user_->drawInScreenSpace(&hud);
        user_->draw(&world);
        const sf::Image shown = capture(*RenderWindowUser::getWindow());

        // Maps a point of the 800x600 picture to window pixels: the picture's corner plus the
        // point times the scale, e.g. (33,503) at 0.8 with corner (0,120) gives (26,522).
        auto at = [&](float x, float y)
        {
            return shown.getPixel(static_cast<unsigned>(static_cast<float>(c.picture.x) + x * c.scale),
                                  static_cast<unsigned>(static_cast<float>(c.picture.y) + y * c.scale));
        };
        EXPECT_EQ(at(33.0f, 503.0f), sf::Color::Red) << what << ": the HUD, scaled into the picture";
        EXPECT_EQ(at(103.0f, 53.0f), sf::Color::Green) << what << ": the world, scaled alike";
        EXPECT_EQ(at(1.0f, 1.0f), sf::Color::White) << what << ": the picture's top-left corner";
        EXPECT_EQ(at(798.0f, 598.0f), sf::Color::White) << what << ": its bottom-right corner";
        // The bars: black from the window's edge to the picture's.
        if (c.picture.x > 0)
        {
            EXPECT_EQ(shown.getPixel(0, 300), sf::Color::Black) << what;
            EXPECT_EQ(shown.getPixel(static_cast<unsigned>(c.picture.x - 1), 300), sf::Color::Black) << what;
            EXPECT_EQ(shown.getPixel(c.size.x - 1, 300), sf::Color::Black) << what;
            // The picture is centred, so the right bar begins at the width minus the left bar,
            // e.g. 1000 - 100 = 900.
            EXPECT_EQ(shown.getPixel(c.size.x - static_cast<unsigned>(c.picture.x), 300), sf::Color::Black)
                << what;
        }
        if (c.picture.y > 0)
        {
            EXPECT_EQ(shown.getPixel(300, 0), sf::Color::Black) << what;
            EXPECT_EQ(shown.getPixel(300, static_cast<unsigned>(c.picture.y - 1)), sf::Color::Black) << what;
            EXPECT_EQ(shown.getPixel(300, c.size.y - 1), sf::Color::Black) << what;
        }
        user_->display();
    }
    // Puts the window back to 800x600 so the fixture's size check holds for the tests that follow.
    RenderWindowUser::getWindow()->setSize({800, 600});
}
