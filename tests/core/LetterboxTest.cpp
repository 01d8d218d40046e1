/*
 * Checks Letterbox, which fits the game's 800 by 600 picture into a window of any size. It covers
 * the picture rectangle Letterbox picks, the mapping from window pixels to screen units and back,
 * and the viewport it gives an sf::View. SIZES drives three of the tests. It includes windows of
 * zero width or height, which must fall back to the game's own size.
 */
#include "core/Letterbox.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// One window size, the picture rectangle expected for it, and a label for failure messages.
struct SizeCase
{
    sf::Vector2u window;
    sf::IntRect picture;
    const char* what;
};

// Scale = min(width / 800, height / 600); the picture is rounded to whole pixels and centred (rounded down).
const SizeCase SIZES[] = {
    {{800, 600}, {0, 0, 800, 600}, "the game's own size"},
    {{1280, 720}, {160, 0, 960, 720}, "wide: pillarbox bars of 160 left and right"},
    {{1920, 1080}, {240, 0, 1440, 1080}, "full HD"},
    {{1024, 768}, {0, 0, 1024, 768}, "4:3, larger: no bars"},
    {{600, 800}, {0, 175, 600, 450}, "tall: letterbox bars of 175 above and below"},
    {{1000, 700}, {33, 0, 933, 700}, "933.3 wide rounds to 933, the odd pixel of the bars goes right"},
    {{801, 600}, {0, 0, 800, 600}, "one spare column on the right"},
    {{3, 2}, {0, 0, 3, 2}, "tiny"},
    {{1, 1}, {0, 0, 1, 1}, "one pixel: the picture never shrinks below one"},
    {{0, 0}, {0, 0, 800, 600}, "no area (minimised): the game's size, nothing divides by zero"},
    {{0, 600}, {0, 0, 800, 600}, "no width"},
    {{1280, 0}, {0, 0, 800, 600}, "no height"},
};

std::string describe(const SizeCase& c)
{
    std::ostringstream out;
    out << c.window.x << "x" << c.window.y << " (" << c.what << ")";
    return out.str();
}

// Whole pixels as floats, because pixelToScreen takes sf::Vector2f.
sf::Vector2f toFloat(sf::Vector2i pixel)
{
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
}
} // namespace

TEST(LetterboxTest, PictureIsTheLargestCentredFourByThreeThatFits)
{
    for (const SizeCase& c : SIZES)
    {
        // Worked case for 1000 by 700: the scale is min(1.25, 1.1667) = 1.1667, so the width 933.3
        // rounds to 933 and the left edge (1000 - 933) / 2 = 33.5 rounds down to 33.
        const Letterbox box(c.window);
        EXPECT_EQ(box.picture(), c.picture) << describe(c);
        // Never stretched: the picture is 4:3 to within the rounding of one pixel.
        const sf::IntRect& p = box.picture();
        // Rounding the height by one pixel moves width*3 - height*4 by 4, and rounding the width
        // moves it by 3, hence the bound of 4.
        EXPECT_LE(std::abs(p.width * 3 - p.height * 4), 4) << describe(c);
    }
}

TEST(LetterboxTest, PixelsMapToScreenUnitsOverThePictureAndBeyondItInTheBars)
{
    struct Case
    {
        sf::Vector2u window;
        sf::Vector2f pixel;
        sf::Vector2f screen;
    };
    // Worked case for 1280 by 720: the scale is 1.2 and the picture starts at x 160. So pixel 0
    // gives (0 - 160) / 1.2 = -133.33 in the left bar, and pixel 1279 gives 1119 / 1.2 = 932.5.
    const Case cases[] = {
        {{800, 600}, {0, 0}, {0, 0}},
        {{800, 600}, {799, 599}, {799, 599}},
        {{800, 600}, {123, 456}, {123, 456}},
        {{1280, 720}, {160, 0}, {0, 0}},
        {{1280, 720}, {1120, 720}, {800, 600}},
        {{1280, 720}, {640, 360}, {400, 300}},
        {{1280, 720}, {280, 672}, {100, 560}},
        {{1280, 720}, {0, 360}, {-133.333333f, 300}}, // left bar
        {{1280, 720}, {1279, 0}, {932.5f, 0}},        // right bar
        {{600, 800}, {300, 400}, {400, 300}},
        {{600, 800}, {0, 175}, {0, 0}},
        {{600, 800}, {0, 0}, {0, -233.333333f}},      // top bar
        {{600, 800}, {599, 799}, {798.666667f, 832}}, // bottom bar
        {{1024, 768}, {512, 384}, {400, 300}},
        {{0, 0}, {400, 300}, {400, 300}},
    };
    for (const Case& c : cases)
    {
        const sf::Vector2f screen = Letterbox(c.window).pixelToScreen(c.pixel);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f)
            << c.window.x << "x" << c.window.y << " pixel " << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f)
            << c.window.x << "x" << c.window.y << " pixel " << c.pixel.x << "," << c.pixel.y;
    }
}

TEST(LetterboxTest, AtTheGamesOwnSizeEveryPixelMapsToItselfExactly)
{
    // Recorded runs replay cursor pixels; their world positions must not change by a bit.
    const Letterbox box({800, 600});
    // Steps of 3 and 7 sample pixels inside and outside the window. ASSERT stops at the first
    // mismatch instead of reporting thousands.
    for (int y = -50; y < 700; y += 7)
        for (int x = -50; x < 900; x += 3)
        {
            const sf::Vector2f pixel(static_cast<float>(x), static_cast<float>(y));
            ASSERT_EQ(box.pixelToScreen(pixel), pixel) << x << "," << y;
        }
}

TEST(LetterboxTest, ScreenToPixelUndoesPixelToScreen)
{
    for (const SizeCase& c : SIZES)
    {
        const Letterbox box(c.window);
        const sf::IntRect& p = box.picture();
        // The grid runs 3 pixels past each edge of the picture into the bars, with steps giving
        // about 40 samples per axis. max keeps the step at least 1 for tiny pictures.
        for (int y = p.top - 3; y <= p.top + p.height + 3; y += std::max(1, p.height / 37))
            for (int x = p.left - 3; x <= p.left + p.width + 3; x += std::max(1, p.width / 41))
            {
                const sf::Vector2i pixel(x, y);
                // The round trip must return the same whole pixel, in the bars as well as over the
                // picture.
                ASSERT_EQ(box.screenToPixel(box.pixelToScreen(toFloat(pixel))), pixel) << describe(c);
            }
    }
}

TEST(LetterboxTest, ViewportCoversExactlyThePicturesPixelsAsTheGraphicsDriverRoundsIt)
{
    for (const SizeCase& c : SIZES)
    {
        // A render target needs a nonzero size, so the zero-area cases are covered only by the
        // other tests.
        if (c.window.x == 0 || c.window.y == 0)
            continue;
        sf::RenderTexture target;
        ASSERT_TRUE(target.create(c.window.x, c.window.y)) << describe(c);
        sf::View view({0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT});
        view.setViewport(Letterbox(c.window).viewport());
        // getViewport turns the fractional viewport into whole pixels as drawing does, so the
        // result must be exactly the picture rectangle.
        EXPECT_EQ(target.getViewport(view), c.picture) << describe(c);
    }
}
