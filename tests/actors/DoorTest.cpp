/*
 * Tests a door that splits an SVG-built level in two. It checks that holding F buys it only with
 * enough points and charges once, that opening it clears its cells in the level graph so paths and
 * zombies use the doorway, and that opening gives back exactly the cells the door blocked. `start`
 * closes any earlier game through the `SceneManager` singleton before starting a new one, because
 * the scene, the current player and the level graph are all global state. Tests that restart
 * inside a loop rely on this.
 */
#include "actors/Door.hpp"

#include "actors/Player.hpp"
#include "actors/Zombie.hpp"
#include "core/SceneManager.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/nav/LevelGraph.hpp"
#include "game/nav/PathSearcher.hpp"
#include "scenes/TestScene.hpp"
#include "support/BuildingSandbox.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// A wall runs down the whole level at x 500..525 with a door at y 250..350; the player starts just right
// of the door, inside its reach but clear of its body.
constexpr float DOOR_X = 500.0f;
constexpr float DOOR_Y = 250.0f;
constexpr float DOOR_W = 25.0f;
constexpr float DOOR_H = 100.0f;
// Both points lie at the door's middle height, on opposite sides of the wall; they are the ends of
// every path search and the zombie's start and goal.
const sf::Vector2f WEST(125.0f, 300.0f);
const sf::Vector2f EAST(850.0f, 300.0f);

// The two wall pieces run from y 0 to 250 and from 350 to 600 (600 − 250 − 100 = 250 high), so the
// door is the only gap. Its `cost=1000` is the price the purchase test checks against. The written
// file's path is what `startGame` loads.
std::string dividedLevel()
{
    return SvgLevel(1000, 600)
        .layer("Main")
        .rect(DOOR_X, 0, DOOR_W, DOOR_Y, "wall:")
        .rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, "door: cost=1000")
        .rect(DOOR_X, DOOR_Y + DOOR_H, DOOR_W, 600 - DOOR_Y - DOOR_H, "wall:")
        .rect(530, 275, 50, 50, "player_spawn")
        .write("divided.svg");
}

class DoorTest : public ::testing::Test
{
protected:
    void SetUp() override { start(); }

    /// A fresh game on the level; an earlier one is closed first.
    void start()
    {
        SceneManager::instance()->popAll();
        scene_ = harness_.startGame(dividedLevel(), false);
        player_ = Player::currentPlayer;
        ASSERT_NE(player_, nullptr);
        ASSERT_EQ(scene_->countObjectsOfType(OBJECT_TYPE_DOOR), 1);
        // The count check just above means `findDoor` finds the level's one door here.
        door_ = static_cast<Door*>(findDoor());
    }

    Object* findDoor() const
    {
        // This scans in scene order and returns the first door, or null when there is none.
        for (std::size_t i = 0; i < scene_->getObjectCount(); ++i)
            if (scene_->getObject(i)->getType() == OBJECT_TYPE_DOOR)
                return scene_->getObject(i);
        return nullptr;
    }

    // The returned code is compared with the `PathSearcher` constants; the path is cleared first,
    // and the cost the search writes is ignored.
    int findPath(std::vector<sf::Vector2f>& path)
    {
        path.clear();
        float cost = 0.0f;
        return LevelGraph::instance()->findPath(WEST.x, WEST.y, EAST.x, EAST.y, path, cost);
    }

    static bool inDoorway(sf::Vector2f point)
    {
        // The box is half-open, matching the door's 500..525 by 250..350 area.
        return point.x >= DOOR_X && point.x < DOOR_X + DOOR_W && point.y >= DOOR_Y &&
               point.y < DOOR_Y + DOOR_H;
    }

    GameHarness harness_;
    Scene* scene_ = nullptr;
    Player* player_ = nullptr;
    Door* door_ = nullptr;
};
} // namespace

TEST_F(DoorTest, HoldingFOpensTheDoorOnlyWithEnoughPointsAndChargesItOnce)
{
    struct Case
    {
        std::int32_t points;
        bool opens;
        std::int32_t left;
    };
    // With a price of 1000, 999 points are one short, 1000 leave nothing and 2500 leave 1500.
    const Case cases[] = {{999, false, 999}, {1000, true, 0}, {2500, true, 1500}};
    for (const Case& c : cases)
    {
        // Every case restarts the game, so each one has a closed door and a fresh player.
        start();
        player_->setPoints(c.points);
        harness_.press(sf::Keyboard::F);
        harness_.frame();
        EXPECT_EQ(door_->isDead(), c.opens) << c.points;
        EXPECT_EQ(scene_->countObjectsOfType(OBJECT_TYPE_DOOR), 1) << "the door leaves at the next update";

        // F stays held for 30 more updates, and the points left show the price was charged only
        // once. The update count in between shows the dead door leaving the scene.
        harness_.frame(30);
        EXPECT_EQ(scene_->countObjectsOfType(OBJECT_TYPE_DOOR), c.opens ? 0 : 1) << c.points;
        EXPECT_EQ(player_->getPoints(), c.left) << c.points;
        // F is released before the next case so the harness does not start it with the key still
        // down.
        harness_.release(sf::Keyboard::F);
        harness_.frame();
    }
}

TEST_F(DoorTest, OpenedDoorwayIsPassableForTheNextSearchAndForZombies)
{
    std::vector<sf::Vector2f> path;
    ASSERT_EQ(findPath(path), PathSearcher::NO_SOLUTION) << "the closed door seals the level in two";

    player_->setPoints(1000);
    harness_.press(sf::Keyboard::F);
    // The first update opens and kills the door, and the second removes it.
    harness_.frame(2);
    harness_.release(sf::Keyboard::F);
    ASSERT_EQ(scene_->countObjectsOfType(OBJECT_TYPE_DOOR), 0);
    const LevelGraph* graph = LevelGraph::instance();
    // The cells checked are the wall's first column at x 500 across the rows from y 250 up to, but
    // not including, y 350.
    const int column = static_cast<int>(DOOR_X / LevelGraph::CELL_SIZE);
    for (int row = static_cast<int>(DOOR_Y / LevelGraph::CELL_SIZE);
         row < static_cast<int>((DOOR_Y + DOOR_H) / LevelGraph::CELL_SIZE); ++row)
        EXPECT_FALSE(graph->isBlocked(column, row)) << "row " << row;

    ASSERT_EQ(findPath(path), PathSearcher::SOLVED);
    EXPECT_TRUE(std::any_of(path.begin(), path.end(), inDoorway));

    player_->setPosition(EAST);
    Zombie* zombie =
        scene_->addObject(Zombie::fromDefinition(ZombieRegistry::instance()->getDefinition("walker")));
    zombie->setPosition(WEST);
    // The run is capped at 900 updates (15 s); x 560 is past the wall's far face at 525.
    for (int frame = 0; frame < 900 && zombie->getPosition().x < 560.0f; ++frame)
        harness_.frame();
    EXPECT_GE(zombie->getPosition().x, 560.0f) << "the zombie went through the doorway";
    EXPECT_GT(zombie->getPosition().y, DOOR_Y);
    EXPECT_LT(zombie->getPosition().y, DOOR_Y + DOOR_H);
}

TEST(DoorGridTest, OpeningGivesBackExactlyTheDoorwayItBlocked)
{
    // Doors on the grid whose corners come back from the physics engine a hair to the left or above (at
    // 24.999998, say): opening one must not unblock the wall cell beside it.
    const struct
    {
        float x, y, width, height;
    } doors[] = {
        {25.0f, 100.0f, 60.0f, 25.0f},
        {75.0f, 100.0f, 20.0f, 25.0f},
        {200.0f, 100.0f, 60.0f, 25.0f},
        {300.0f, 75.0f, 25.0f, 60.0f},
        {300.0f, 225.0f, 25.0f, 20.0f},
    };
    for (const auto& d : doors)
    {
        SceneManager::instance()->popAll();
        BuildingSandbox sandbox;
        // Walls close around the doorway on all four sides.
        sandbox.wall(0.0f, 0.0f, d.x, 400.0f);
        sandbox.wall(d.x + d.width, 0.0f, 400.0f, 400.0f);
        sandbox.wall(d.x, 0.0f, d.width, d.y);
        sandbox.wall(d.x, d.y + d.height, d.width, 400.0f);
        const LevelGraph* graph = LevelGraph::instance();
        // This lambda takes a row-major snapshot of every cell's blocked flag, so two snapshots
        // compare cell by cell.
        auto blockedCells = [&]
        {
            std::vector<bool> cells;
            for (int row = 0; row < graph->getRows(); ++row)
                for (int column = 0; column < graph->getColumns(); ++column)
                    cells.push_back(graph->isBlocked(column, row));
            return cells;
        };
        const std::vector<bool> wallsOnly = blockedCells();

        // The door is added and stepped once, killed, then stepped again so it is removed. Only
        // after that is the grid compared with the walls-only snapshot.
        Door* door = sandbox.door(d.x, d.y, d.width, d.height);
        sandbox.harness.frame();
        door->setDead(true);
        sandbox.harness.frame();

        EXPECT_EQ(blockedCells(), wallsOnly) << "door at " << d.x << "," << d.y << " " << d.width << "x"
                                             << d.height;
    }
}
