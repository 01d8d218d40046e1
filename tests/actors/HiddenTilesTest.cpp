#include "actors/Floor.hpp"
#include "core/Camera.hpp"
#include "core/RenderWindowUser.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/ScopedTestWindow.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/// The whole frame as the window shows it after drawing the scene through the camera at the centre, with
/// the drawing savings (hidden floor tiles skipped, opaque tiles unblended) or as before them.
sf::Image capture(Scene& scene, sf::Vector2f centre, bool saving)
{
    Floor::setSkippingHiddenTiles(saving);
    RenderWindowUser::setOpaqueUnblended(saving);
    Camera::instance()->setCenter(centre);
    RenderWindowUser* user = RenderWindowUser::instance();
    user->clear();
    user->applyCamera();
    scene.draw();
    user->flushSprites();
    sf::RenderWindow* shown = RenderWindowUser::getWindow();
    sf::Texture texture;
    EXPECT_TRUE(texture.create(shown->getSize().x, shown->getSize().y));
    texture.update(*shown);
    user->display();
    Floor::setSkippingHiddenTiles(true);
    RenderWindowUser::setOpaqueUnblended(true);
    return texture.copyToImage();
}

/// Pixels that differ, so that a failure says how much of the frame is wrong.
int differingPixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize())
        return -1;
    int differing = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            differing += a.getPixel(x, y) != b.getPixel(x, y) ? 1 : 0;
    return differing;
}

std::vector<Floor*> floorsOf(const Scene& scene)
{
    std::vector<Floor*> floors;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
        if (auto* floor = dynamic_cast<Floor*>(scene.getObject(i)))
            floors.push_back(floor);
    return floors;
}

std::size_t hiddenTiles(const Scene& scene)
{
    std::size_t hidden = 0;
    for (const Floor* floor : floorsOf(scene))
        hidden += floor->hiddenTileCount();
    return hidden;
}

/// A 64-pixel picture with a pattern, so that a tile drawn out of place shows; translucent texels where
/// asked.
std::string writePicture(const std::string& name, bool translucent)
{
    sf::Image image;
    image.create(64, 64, sf::Color(90, 140, 60));
    for (unsigned i = 0; i < 64; ++i)
    {
        image.setPixel(i, (i * 7) % 64, sf::Color(230, 220, 40));
        image.setPixel(i, 63 - i, sf::Color(20, 30, 160, translucent ? 100 : 255));
    }
    const std::string path = GameHarness::writeFile(name, "");
    EXPECT_TRUE(image.saveToFile(path));
    return path;
}
} // namespace

TEST(HiddenTilesTest, TheShippedLevelLooksTheSameWithHiddenFloorTilesSkippedAndOpaqueTilesUnblended)
{
    ScopedTestWindow window;
    GameHarness game;
    game.startGame(LEVEL_FILE, true);
    game.frame(5);
    const sf::View saved = *Camera::instance();
    // The start, the middle of the house, the level's corners and edges and beyond them, and centres
    // between pixels, where every pixel's centre falls on a texel's edge.
    const std::vector<sf::Vector2f> centres = {
        {575, 975},    {1000, 750},     {400, 300},     {1600, 1200},   {0, 0},           {2000, 1500},
        {1900, 100},   {100, 1400},     {1000, 1000},   {320, 600},     {575.5f, 975.5f}, {1000.5f, 750.5f},
        {640.25f, 1190.75f}, {1687.5f, 262.5f}, {1290.3f, 731.9f},
    };
    const auto compareAll = [&](const char* when)
    {
        for (const sf::Vector2f centre : centres)
        {
            const sf::Image before = capture(*game.scene(), centre, false);
            const sf::Image after = capture(*game.scene(), centre, true);
            EXPECT_EQ(differingPixels(before, after), 0) << when << " at " << centre.x << "," << centre.y;
        }
    };
    compareAll("first game");
    // The grass under the house's rooms is hidden by them.
    EXPECT_GT(hiddenTiles(*game.scene()), 0u);

    const Scene* first = game.scene();
    game.press(sf::Keyboard::F5);
    game.frame(5);
    ASSERT_NE(game.scene(), first) << "F5 starts a new game";
    compareAll("after a restart");
    EXPECT_GT(hiddenTiles(*game.scene()), 0u);
    static_cast<sf::View&>(*Camera::instance()) = saved;
}

TEST(HiddenTilesTest, OnlyTilesWholeCoveredByLaterOpaqueFloorsAtWholePixelsAreSkipped)
{
    ScopedTestWindow window;
    const std::string opaque = writePicture("hidden-tiles-opaque.png", false);
    const std::string translucent = writePicture("hidden-tiles-translucent.png", true);

    struct Piece
    {
        float x, y, width, height;
        int depth;
        bool translucent;
    };
    struct Case
    {
        const char* name;
        std::vector<Piece> pieces;
        /// Hidden tiles of each piece, in the order given.
        std::vector<std::size_t> hidden;
    };
    // The first piece is 400 by 300 at the origin: 64-pixel tiles step by 63, so tiles start at 0, 63,
    // 126, ... and a cover from 63 to 191 holds the two tiles starting at 63 and 126 in each direction.
    const std::vector<Case> cases = {
        {"one cover", {{0, 0, 400, 300, -200, false}, {63, 63, 128, 128, -100, false}}, {4, 0}},
        {"a cover one pixel too narrow",
         {{0, 0, 400, 300, -200, false}, {63, 63, 126, 128, -100, false}},
         {2, 0}},
        {"two covers sharing an edge, tiles across it",
         {{0, 0, 400, 300, -200, false}, {63, 63, 64, 128, -100, false}, {127, 63, 64, 128, -100, false}},
         {4, 0, 0}},
        {"a translucent cover", {{0, 0, 400, 300, -200, false}, {63, 63, 128, 128, -100, true}}, {0, 0}},
        // Drawn first, the small floor is the one hidden: all nine of its tiles (the last ones cut short).
        {"the cover drawn first", {{0, 0, 400, 300, -100, false}, {63, 63, 128, 128, -200, false}}, {0, 9}},
        {"equal depths: the later one covers",
         {{0, 0, 400, 300, -100, false}, {63, 63, 128, 128, -100, false}},
         {4, 0}},
        {"a cover off whole pixels", {{0, 0, 400, 300, -200, false}, {62.5f, 63, 128, 128, -100, false}}, {0, 0}},
        {"a covered floor off whole pixels",
         {{0.5f, 0, 400, 300, -200, false}, {63, 63, 128, 128, -100, false}},
         {0, 0}},
        {"a cover past the floor's edge", {{0, 0, 400, 300, -200, false}, {300, 200, 200, 200, -100, false}},
         {2, 0}},
    };
    for (const Case& c : cases)
    {
        GameHarness game;
        SandboxScene* scene = game.startSandbox();
        std::vector<Floor*> floors;
        for (const Piece& piece : c.pieces)
        {
            auto floor = std::make_unique<Floor>();
            floor->setSizeAndTexture(piece.width, piece.height, piece.translucent ? translucent : opaque);
            Floor* added = scene->addObject(std::move(floor));
            added->setDepth(piece.depth);
            added->setPosition(piece.x, piece.y);
            floors.push_back(added);
        }
        for (const sf::Vector2f centre : {sf::Vector2f(400, 300), sf::Vector2f(300.5f, 200.5f)})
        {
            const sf::Image before = capture(*scene, centre, false);
            const sf::Image after = capture(*scene, centre, true);
            EXPECT_EQ(differingPixels(before, after), 0) << c.name << " at " << centre.x << "," << centre.y;
        }
        for (std::size_t i = 0; i < floors.size(); ++i)
            EXPECT_EQ(floors[i]->hiddenTileCount(), c.hidden[i]) << c.name << ", floor " << i;
    }
}
