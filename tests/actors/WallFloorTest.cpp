/*
 * Tests how walls and floors draw and what physics bodies they get. Drawing tests open a
 * ScopedTestWindow and draw through the camera fitted to the window. They then either copy the
 * back buffer to compare pixels or read RenderWindowUser's draw-call count. A 100 by 100 texture
 * whose colours encode each texel's position makes any misplaced pixel show. drawTiled is checked
 * both directly and through Wall and Floor rendering. Body tests inspect the Box2D body a wall
 * makes, check that a floor has none, and check that bullets touching a wall or door are dead
 * after one step.
 */
#include "actors/Bullet.hpp"
#include "actors/Door.hpp"
#include "actors/DrawTiled.hpp"
#include "actors/Floor.hpp"
#include "actors/LevelPiece.hpp"
#include "actors/Wall.hpp"
#include "core/Camera.hpp"
#include "core/Picture.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/SceneManager.hpp"
#include "game/nav/LevelGraph.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedTestWindow.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>

namespace
{
/// Each texel's colour says where it is: red is its column, green its row.
const Picture& positionTexture()
{
    // Built once on the first call and kept for the rest of the program. Smoothing is off so each
    // screen pixel shows one texel's exact colour. Positions under 100 fit the red and green
    // channels.
    static const Picture picture = []
    {
        sf::Image image;
        image.create(100, 100);
        for (unsigned x = 0; x < 100; ++x)
            for (unsigned y = 0; y < 100; ++y)
                image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(x), static_cast<sf::Uint8>(y), 200));
        auto texture = std::make_unique<sf::Texture>();
        texture->loadFromImage(image);
        texture->setSmooth(false);
        return Picture(std::move(texture));
    }();
    return picture;
}

/// The window's back buffer after drawing through the camera, which shows the world 1:1 from (0, 0).
sf::Image drawAndCapture(const std::function<void()>& draw)
{
    RenderWindowUser* user = RenderWindowUser::instance();
    Camera::instance()->fitToWindow();
    user->clear();
    draw();
    // Gathered sprites are sent before the view is set again.
    user->applyCamera();
    sf::Texture shown;
    shown.create(800, 600);
    shown.update(*RenderWindowUser::getWindow());
    user->display();
    return shown.copyToImage();
}

/// Draw calls the drawing issues, sent out before counting.
unsigned drawCalls(const std::function<void()>& draw)
{
    RenderWindowUser* user = RenderWindowUser::instance();
    Camera::instance()->fitToWindow();
    user->display();
    draw();
    user->applyCamera();
    const unsigned calls = RenderWindowUser::getDrawCalls();
    user->display();
    return calls;
}

bool sameColour(sf::Color a, sf::Color b)
{
    // Allows one step of difference per channel for rounding when comparing against texels read
    // from a file.
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

std::string describe(sf::Color c)
{
    std::ostringstream text;
    text << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
    return text.str();
}

class WallFloorTest : public ::testing::Test
{
protected:
    void SetUp() override { scene_ = harness_.startSandbox(); }

    GameHarness harness_;
    SandboxScene* scene_ = nullptr;
};
} // namespace

// --- tiling ------------------------------------------------------------------------------------------------

TEST_F(WallFloorTest, TilesRepeatAtTheImagesOwnSizeOverlappingByOnePixelAndCutAtTheEdge)
{
    ScopedTestWindow window;
    Object holder;
    setStretchedImage(holder, positionTexture(), 250.0f, 100.0f);
    sf::Sprite& sprite = *holder.getSprite();

    const sf::Image shown = drawAndCapture([&] { drawTiled(sprite, 10.0f, 20.0f, 250.0f, 100.0f); });

    // Columns start at 10, 109 and 208, the last cut to 52 pixels; rows at 20 and 119, the second cut to
    // one pixel. A later tile covers the pixel it shares with the one before.
    int mismatches = 0;
    std::string first;
    for (unsigned x = 0; x < 300; ++x)
        for (unsigned y = 0; y < 150; ++y)
        {
            sf::Color expected = sf::Color::Black;
            if (x >= 10 && x < 260 && y >= 20 && y < 120)
            {
                // A later tile wins on the pixel it shares with the previous one, so the start is
                // the last boundary reached. For example, x 109 belongs to the second column and
                // shows texel column 0.
                const unsigned columnStart = x >= 208 ? 208 : x >= 109 ? 109 : 10;
                const unsigned rowStart = y >= 119 ? 119 : 20;
                expected = sf::Color(static_cast<sf::Uint8>(x - columnStart),
                                     static_cast<sf::Uint8>(y - rowStart), 200);
            }
            // Only the first mismatch is described; the rest are only counted.
            if (shown.getPixel(x, y) != expected && mismatches++ == 0)
                first = "pixel " + std::to_string(x) + ", " + std::to_string(y) + " shows " +
                        describe(shown.getPixel(x, y)) + " instead of " + describe(expected);
        }
    EXPECT_EQ(mismatches, 0) << first;

    // After tiling, the sprite still has the 2.5 by 1 stretch from setStretchedImage and the full
    // texture rectangle, and it sits at the tiling origin (10, 20).
    EXPECT_EQ(sprite.getScale(), sf::Vector2f(2.5f, 1.0f));
    EXPECT_EQ(sprite.getTextureRect(), sf::IntRect(0, 0, 100, 100));
    EXPECT_EQ(sprite.getPosition(), sf::Vector2f(10.0f, 20.0f));
}

TEST_F(WallFloorTest, NothingIsDrawnOfEmptyRectanglesOrTilesThatOnlyTouchTheView)
{
    ScopedTestWindow window;
    Object holder;
    struct Case
    {
        const char* what;
        float x, y, width, height;
        bool drawn;
    };
    // The camera shows 0..800 by 0..600; a tile is 99 pixels wide.
    const Case cases[] = {
        {"inside", 100, 100, 250, 100, true},
        {"zero width", 100, 100, 0, 100, false},
        {"zero height", 100, 100, 250, 0, false},
        {"negative width", 100, 100, -250, 100, false},
        {"tile touching the left edge", -99, 100, 99, 99, false},
        {"tile half a pixel over the left edge", -98.5f, 100, 99, 99, true},
        {"tile touching the top edge", 100, -99, 99, 99, false},
        {"tile starting at the right edge", 800, 100, 99, 99, false},
        {"far to the left", -1e6f, 100, 99, 99, false},
        {"far beyond the view on every side", -1e6f, -1e6f, 2e6f, 2e6f, true},
    };
    for (const Case& c : cases)
    {
        // Nonpositive sizes are not passed to setStretchedImage. The holder gets a 100 square
        // image instead, so only drawTiled's own arguments decide whether anything is drawn.
        if (c.width > 0.0f && c.height > 0.0f)
            setStretchedImage(holder, positionTexture(), c.width, c.height);
        else
            setStretchedImage(holder, positionTexture(), 100.0f, 100.0f);
        const unsigned calls =
            drawCalls([&] { drawTiled(*holder.getSprite(), c.x, c.y, c.width, c.height); });
        // Any draw call at all counts as drawn.
        EXPECT_EQ(calls > 0, c.drawn) << c.what << ": " << calls << " draw calls";
    }
}

TEST_F(WallFloorTest, WallsAndFloorsTileTheirOwnTextureRatherThanStretchingIt)
{
    ScopedTestWindow window;
    struct Case
    {
        const char* what;
        std::function<Object*()> add;
        const char* texture;
    };
    const Case cases[] = {
        {"wall",
         [&]() -> Object*
         {
             auto wall = std::make_unique<Wall>();
             wall->setSize(250.0f, 100.0f);
             return scene_->addObject(std::move(wall));
         },
         WALL_TEXTURE},
        {"floor",
         [&]() -> Object*
         {
             auto floor = std::make_unique<Floor>();
             floor->setSizeAndTexture(250.0f, 200.0f, "data/images/textures/wood.png");
             return scene_->addObject(std::move(floor));
         },
         "data/images/textures/wood.png"},
    };
    for (const Case& c : cases)
    {
        Object* piece = c.add();
        piece->setPosition(10.0f, 20.0f);
        sf::Image texels;
        // The expected texels are read from the texture file itself.
        ASSERT_TRUE(texels.loadFromFile(c.texture));
        const unsigned size = texels.getSize().x;

        const sf::Image shown = drawAndCapture([&] { piece->render(); });

        // The first tile at the texture's size, then the second one a pixel before the first ends.
        int mismatches = 0;
        // The last column checked, at size - 1, already belongs to the second tile, which starts
        // there and shows texel column 0.
        for (unsigned y = 0; y < size - 1; ++y)
        {
            for (unsigned x = 0; x < size - 1; ++x)
                mismatches += !sameColour(shown.getPixel(10 + x, 20 + y), texels.getPixel(x, y));
            mismatches += !sameColour(shown.getPixel(10 + size - 1, 20 + y), texels.getPixel(0, y));
        }
        EXPECT_EQ(mismatches, 0) << c.what;
        // The piece is marked dead and a frame is run so it is gone before the next case draws.
        piece->setDead(true);
        harness_.frame();
    }
}

// --- bodies ------------------------------------------------------------------------------------------------

TEST_F(WallFloorTest, WallBodyIsAFixedSolidBoxOverTheWholeWall)
{
    auto made = std::make_unique<Wall>();
    made->setSize(250.0f, 100.0f);
    Wall* wall = scene_->addObject(std::move(made));
    wall->setPosition(40.0f, 60.0f);

    const b2Body* body = wall->getBody();
    ASSERT_NE(body, nullptr);
    // A kinematic Box2D body is not moved by collisions, so the wall stays put while still
    // stopping other bodies.
    EXPECT_EQ(body->GetType(), b2_kinematicBody);
    // Centred 125, 50 pixels from the top-left corner.
    EXPECT_FLOAT_EQ(body->GetPosition().x, 1.65f);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 1.10f);
    EXPECT_EQ(wall->getPosition(), sf::Vector2f(40.0f, 60.0f));

    const b2Fixture* fixture = body->GetFixtureList();
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->GetNext(), nullptr);
    EXPECT_FALSE(fixture->IsSensor());
    EXPECT_EQ(fixture->GetFilterData().categoryBits, CATEGORY_SOLID);
    EXPECT_EQ(fixture->GetFilterData().maskBits, MASK_ALL);
    ASSERT_EQ(fixture->GetType(), b2Shape::e_polygon);
    const auto* box = static_cast<const b2PolygonShape*>(fixture->GetShape());
    // low and high start beyond any possible vertex, so the loop finds the box's extent in body
    // coordinates.
    b2Vec2 low(1e9f, 1e9f);
    b2Vec2 high(-1e9f, -1e9f);
    for (int i = 0; i < box->m_count; ++i)
    {
        low = b2Min(low, box->m_vertices[i]);
        high = b2Max(high, box->m_vertices[i]);
    }
    EXPECT_EQ(box->m_count, 4);
    // A box of 2.5 by 1.0 metres covers the whole 250 by 100 wall. Opposite corners summing to
    // zero put the box's centre on the body's position.
    EXPECT_FLOAT_EQ(high.x - low.x, 2.5f);
    EXPECT_FLOAT_EQ(high.y - low.y, 1.0f);
    EXPECT_FLOAT_EQ(high.x + low.x, 0.0f);
    EXPECT_FLOAT_EQ(high.y + low.y, 0.0f);
}

TEST_F(WallFloorTest, FloorHasNoBodyAndLiesUnderEverything)
{
    auto made = std::make_unique<Floor>();
    made->setSizeAndTexture(300.0f, 200.0f, "data/images/textures/wood.png");
    Floor* floor = scene_->addObject(std::move(made));
    floor->setPosition(20.0f, 30.0f);

    // The cast through Object checks that the floor is not a PhysicalObject at all, and the world
    // must also hold no bodies.
    EXPECT_EQ(dynamic_cast<PhysicalObject*>(static_cast<Object*>(floor)), nullptr);
    EXPECT_EQ(scene_->getWorld()->GetBodyCount(), 0);
    EXPECT_EQ(floor->getDepth(), -100);
    EXPECT_EQ(floor->getPosition(), sf::Vector2f(20.0f, 30.0f));
}

TEST_F(WallFloorTest, BulletTouchingAWallOrDoorIsDeadAfterThatStep)
{
    struct Case
    {
        const char* what;
        std::function<void()> add;
    };
    const Case cases[] = {
        {"wall",
         [&]
         {
             auto wall = std::make_unique<Wall>();
             wall->setSize(100.0f, 100.0f);
             scene_->addObject(std::move(wall))->setPosition(300.0f, 300.0f);
         }},
        {"door",
         [&]
         {
             auto door = std::make_unique<Door>();
             door->setSize(100.0f, 100.0f);
             Door* added = scene_->addObject(std::move(door));
             added->setPosition(300.0f, 300.0f);
             added->blockNavigation(300.0f, 300.0f, 100.0f, 100.0f);
         }},
    };
    for (const Case& c : cases)
    {
        SceneManager* manager = SceneManager::instance();
        // Each case pops every scene and starts a new sandbox, so the wall from the first case is
        // gone when the door is tested.
        manager->popAll();
        scene_ = harness_.startSandbox();
        c.add();
        auto shoot = [&](float x, float y)
        {
            auto bullet = std::make_unique<Bullet>();
            bullet->lifeTime = 5.0f;
            bullet->setHeading(0.0f);
            bullet->setSpawnPosition(x, y);
            return scene_->addObject(std::move(bullet));
        };
        // At y 350, x 302 is already inside the 300..400 box, so that bullet touches from its
        // first step, while x 200 is 100 pixels clear of it. A lifetime of 5 seconds rules out
        // expiry as the reason a bullet dies.
        Bullet* touching = shoot(302.0f, 350.0f);
        Bullet* clear = shoot(200.0f, 350.0f);

        harness_.frame();

        EXPECT_TRUE(touching->isDead()) << c.what;
        EXPECT_FALSE(clear->isDead()) << c.what;
    }
}
