/*
 * Tests that SpriteBatcher, which collects sprites and draws them to a target in fewer calls,
 * gives the same pixels as drawing each sprite with SFML in order. Each case draws into a 200x120
 * render texture cleared to one colour, plainly and through the batcher, then compares every pixel
 * and the call count that flush returns. With reordering, sprites of one texture may join across
 * others; without it only neighbours in order join. The last test repeats the comparison on the
 * shipped level through RenderWindowUser's batching switches and turns both back on afterwards.
 */
#include "core/SpriteBatcher.hpp"
#include "core/Camera.hpp"
#include "core/RenderWindowUser.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedTestWindow.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
/// A small texture with a pattern, so that a wrong texture or wrong corner shows in the pixels.
sf::Texture patterned(sf::Color base)
{
    sf::Image image;
    // An 8x8 image of the base colour with a white diagonal, so a wrong texture or a flipped
    // corner changes pixels.
    image.create(8, 8, base);
    for (unsigned i = 0; i < 8; ++i)
        image.setPixel(i, i, sf::Color::White);
    sf::Texture texture;
    EXPECT_TRUE(texture.loadFromImage(image));
    return texture;
}

sf::Sprite sprite(const sf::Texture& texture, float x, float y, float size, float degrees = 0.0f,
                  sf::Color colour = sf::Color::White)
{
    sf::Sprite result(texture);
    // The textures are 8 pixels wide, so size/8 scales a sprite to size pixels, e.g. 20 gives 2.5.
    result.setScale(size / 8.0f, size / 8.0f);
    result.setPosition(x, y);
    result.setRotation(degrees);
    result.setColor(colour);
    return result;
}

struct Drawn
{
    sf::Image image;
    // The number flush reported for the frame.
    unsigned calls;
};

/// Each sprite drawn by SFML alone, in order: what batching must reproduce.
sf::Image drawPlain(const std::vector<sf::Sprite>& sprites)
{
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(200, 120));
    // The same clear colour as drawAll, so the two images can differ only in what was drawn.
    target.clear(sf::Color(10, 20, 30));
    for (const sf::Sprite& each : sprites)
        target.draw(each);
    target.display();
    return target.getTexture().copyToImage();
}

Drawn drawAll(const std::vector<sf::Sprite>& sprites, bool reordering)
{
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(200, 120));
    target.clear(sf::Color(10, 20, 30));
    SpriteBatcher batcher;
    batcher.setReordering(reordering);
    for (const sf::Sprite& each : sprites)
        batcher.add(each);
    // flush draws everything added to the target and returns how many draw calls it used.
    const unsigned calls = batcher.flush(target);
    target.display();
    return {target.getTexture().copyToImage(), calls};
}

bool samePixels(const sf::Image& a, const sf::Image& b)
{
    // Sizes are compared first, then every pixel exactly; a difference in one channel of one pixel
    // fails.
    const sf::Vector2u size = a.getSize();
    if (size != b.getSize())
        return false;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                return false;
    return true;
}
} // namespace

TEST(SpriteBatcherTest, ReorderingKeepsEveryPixelAndSavesCallsOnlyWhereNothingOverlaps)
{
    ScopedTestWindow window;
    const sf::Texture wall = patterned(sf::Color(120, 120, 120));
    const sf::Texture board = patterned(sf::Color(140, 90, 40));
    const sf::Texture zombie = patterned(sf::Color(40, 160, 40));
    const sf::Color halfClear(255, 255, 255, 128);

    struct Case
    {
        const char* name;
        std::vector<sf::Sprite> sprites;
        unsigned callsReordered;
        unsigned callsInOrder;
    };
    // Worked counts: in order, the first two walls share a texture and join while every later
    // change of texture starts a call, so walls and windows take 5 and reordered 2, one per
    // texture; stacked sprites each lie over the one before, so both ways take 3; the crowd has no
    // neighbours of one texture, so in order it takes one call per sprite, 8.
    const std::vector<Case> cases = {
        // Walls with boarded windows in the gaps between them, edges touching: one call per texture.
        {"walls and windows",
         {sprite(wall, 0, 0, 20), sprite(wall, 19, 0, 20), sprite(board, 39, 0, 20), sprite(wall, 59, 0, 20),
          sprite(board, 79, 0, 20), sprite(wall, 99, 0, 20)},
         2,
         5},
        // Each sprite lies over the one before: nothing may move.
        {"stacked",
         {sprite(wall, 0, 0, 30), sprite(board, 10, 10, 30, 0, halfClear),
          sprite(wall, 20, 20, 30, 0, halfClear)},
         3,
         3},
        // Turned, see-through zombies, some crowding each other, among far-apart walls.
        {"crowd",
         {sprite(zombie, 10, 10, 16, 30, halfClear), sprite(wall, 100, 10, 16),
          sprite(zombie, 20, 15, 16, 75, halfClear), sprite(board, 150, 60, 16),
          sprite(zombie, 60, 80, 16, 10), sprite(wall, 130, 90, 16), sprite(board, 25, 18, 16, 45, halfClear),
          sprite(zombie, 28, 22, 16, 200, halfClear)},
         4,
         8},
    };
    for (const Case& c : cases)
    {
        const sf::Image plain = drawPlain(c.sprites);
        const Drawn reordered = drawAll(c.sprites, true);
        const Drawn inOrder = drawAll(c.sprites, false);
        // Both modes must match the plain image; only the call counts may differ.
        EXPECT_TRUE(samePixels(reordered.image, plain)) << c.name;
        EXPECT_TRUE(samePixels(inOrder.image, plain)) << c.name;
        EXPECT_EQ(reordered.calls, c.callsReordered) << c.name;
        EXPECT_EQ(inOrder.calls, c.callsInOrder) << c.name;
    }
}

TEST(SpriteBatcherTest, OneTextureUnderTwoBlendModesKeepsItsOrder)
{
    ScopedTestWindow window;
    const sf::Texture wall = patterned(sf::Color(120, 120, 120));
    const sf::Color halfClear(255, 255, 255, 128);
    // Unblended, blended over it, then unblended again beside: the middle one must stay between.
    const std::vector<std::pair<sf::Sprite, sf::BlendMode>> sprites = {
        {sprite(wall, 0, 0, 30), sf::BlendNone},
        {sprite(wall, 10, 10, 30, 0, halfClear), sf::BlendAlpha},
        {sprite(wall, 20, 20, 30, 0, halfClear), sf::BlendNone},
        {sprite(wall, 100, 10, 30), sf::BlendNone},
    };
    sf::RenderTexture plain;
    ASSERT_TRUE(plain.create(200, 120));
    plain.clear(sf::Color(10, 20, 30));
    // The reference draws each sprite under its own blend mode.
    for (const auto& [each, blend] : sprites)
        plain.draw(each, sf::RenderStates(blend));
    plain.display();
    sf::RenderTexture batched;
    ASSERT_TRUE(batched.create(200, 120));
    batched.clear(sf::Color(10, 20, 30));
    SpriteBatcher batcher;
    for (const auto& [each, blend] : sprites)
        batcher.add(each, blend);
    EXPECT_EQ(batcher.flush(batched), 3u) << "the last joins the third; the blended one between them is a batch of its own";
    batched.display();
    EXPECT_TRUE(samePixels(batched.getTexture().copyToImage(), plain.getTexture().copyToImage()));
}

TEST(SpriteBatcherTest, TheShippedLevelLooksTheSameWithFewerCalls)
{
    ScopedTestWindow window;
    GameHarness game;
    game.startGame(LEVEL_FILE, false);
    game.frame(300);
    RenderWindowUser* user = RenderWindowUser::instance();
    sf::RenderWindow* shown = RenderWindowUser::getWindow();
    ASSERT_NE(shown, nullptr);

    // Draws one frame of the scene under the given switches, copies the window before display and
    // returns the image, with calls set to that frame's count.
    const auto capture = [&](bool batching, bool reordering, unsigned& calls)
    {
        RenderWindowUser::setSpriteBatching(batching);
        RenderWindowUser::setSpriteReordering(reordering);
        user->clear();
        user->applyCamera();
        game.scene()->draw();
        // Sprites held back by batching are drawn here, before the count is read and the window
        // copied, so both include them.
        user->flushSprites();
        calls = RenderWindowUser::getDrawCalls();
        sf::Texture texture;
        EXPECT_TRUE(texture.create(shown->getSize().x, shown->getSize().y));
        texture.update(*shown);
        user->display();
        return texture.copyToImage();
    };
    // The camera's view is saved as an sf::View and written back through the same base after the
    // loop.
    const sf::View saved = *Camera::instance();
    unsigned savedCalls = 0;
    // Three camera centres, so the comparison covers different parts of the level.
    for (const sf::Vector2f centre :
         {sf::Vector2f(575, 975), sf::Vector2f(1000, 750), sf::Vector2f(400, 300)})
    {
        Camera::instance()->setCenter(centre);
        unsigned plainCalls = 0;
        unsigned reorderedCalls = 0;
        unsigned inOrderCalls = 0;
        const sf::Image plain = capture(false, false, plainCalls);
        const sf::Image reordered = capture(true, true, reorderedCalls);
        const sf::Image inOrder = capture(true, false, inOrderCalls);
        EXPECT_TRUE(samePixels(reordered, plain)) << centre.x << "," << centre.y;
        EXPECT_TRUE(samePixels(inOrder, plain)) << centre.x << "," << centre.y;
        // Batching in order must use fewer calls than plain drawing at each centre, and reordering
        // must never use more than in order.
        EXPECT_LT(inOrderCalls, plainCalls) << centre.x << "," << centre.y;
        EXPECT_LE(reorderedCalls, inOrderCalls) << centre.x << "," << centre.y;
        savedCalls += inOrderCalls - reorderedCalls;
    }
    // Reordering must save at least one call somewhere over the three views.
    EXPECT_GT(savedCalls, 0u);
    static_cast<sf::View&>(*Camera::instance()) = saved;
    // The switches are process-wide and the last capture left reordering off, so both are set on
    // again.
    RenderWindowUser::setSpriteBatching(true);
    RenderWindowUser::setSpriteReordering(true);
}
