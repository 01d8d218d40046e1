/*
 * Tests that a player's death puts up a game-over notice. Each case builds a sandbox, with or
 * without a round counter, adds a player and kills it. After one update the player must be gone
 * from the scene and from Player::currentPlayer, and exactly one notice must report the rounds
 * survived. A second test has two zombies land lethal blows in the same update and expects one
 * notice per blow.
 */
#include "hud/GameOverNotice.hpp"

#include "actors/Player.hpp"
#include "actors/Zombie.hpp"
#include "core/SceneManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/nav/LevelGraph.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every object in the scene that is a GameOverNotice, in scene order.
std::vector<GameOverNotice*> noticesIn(const Scene* scene)
{
    std::vector<GameOverNotice*> notices;
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        if (auto* notice = dynamic_cast<GameOverNotice*>(scene->getObject(i)))
            notices.push_back(notice);
    return notices;
}
} // namespace

TEST(GameOverNoticeTest, DeathBringsOneNoticeOfTheRoundsSurvivedAndRemovesThePlayerNextUpdate)
{
    struct Case
    {
        bool withCounter;
        int advances;
        std::string text;
    };
    // Without a round counter the game cannot have gone past its first round.
    const Case cases[] = {
        {false, 0, "You Survived 1 Round"},
        {true, 0, "You Survived 1 Round"},
        {true, 2, "You Survived 3 Rounds"},
    };
    // Weapon definitions are loaded before any Player is made.
    WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        GameHarness harness;
        SandboxScene* scene = harness.startSandbox();
        if (c.withCounter)
        {
            RoundCounter* counter = scene->addObject(std::make_unique<RoundCounter>());
            // Each advance moves the counter on one round, so two advances from round 1 give round
            // 3 and the plural text.
            for (int i = 0; i < c.advances; ++i)
                counter->advance();
        }
        Player* player = scene->addObject(std::make_unique<Player>());
        harness.frame();
        // An update with the player alive must not put up a notice.
        ASSERT_TRUE(noticesIn(scene).empty());

        // The damage overshoots the health by 5, so the death must also be taken when health goes
        // below zero.
        player->damage(player->getHealth() + 5.0f);
        EXPECT_TRUE(player->isDead());
        EXPECT_EQ(Player::currentPlayer, player) << "still listed until the next update";
        // This update handles the death: it removes the player, adds the notice and runs the
        // notice's first update, so the notice is already in stage 1.
        harness.frame();
        EXPECT_EQ(Player::currentPlayer, nullptr);
        EXPECT_EQ(scene->countObjectsOfType(OBJECT_TYPE_PLAYER), 0);

        const std::vector<GameOverNotice*> notices = noticesIn(scene);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0]->getTitle().getString().toAnsiString(), "Game Over");
        EXPECT_EQ(notices[0]->getRoundsText().getString().toAnsiString(), c.text);
        EXPECT_EQ(notices[0]->getStage(), 1u) << "the title has started to fade in";
    }
}

TEST(GameOverNoticeTest, EachLethalBlowInOneStepPutsUpANotice)
{
    WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
    // No cells to search: the zombies stay where they are put, one on each side of the player.
    LevelGraph::instance()->setLevelSize(0.0f, 0.0f);
    GameHarness harness;
    SandboxScene* scene = harness.startSandbox();
    Player* player = scene->addObject(std::make_unique<Player>());
    player->setPosition(500.0f, 500.0f);
    // A static body keeps the player from being pushed by the zombies.
    player->getBody()->SetType(b2_staticBody);
    // The zombies stand 48 units to the left and 48 to the right of the player.
    scene->addObject(std::make_unique<Zombie>())->setPosition(452.0f, 500.0f);
    scene->addObject(std::make_unique<Zombie>())->setPosition(548.0f, 500.0f);

    // Both attack timers run out in frame 61; each blow alone would be lethal.
    harness.frame(60);
    // Health is set just before the blows, so each blow alone is lethal whatever the first 60
    // frames did.
    player->setHealth(20.0f);
    harness.frame();
    // Both blows come off 20.25, a quarter more than the health set above, so health also rises by
    // 0.25 in this update.
    EXPECT_FLOAT_EQ(player->getHealth(), 20.25f - 2.0f * ZOMBIE_PLAYER_DAMAGE) << "both blows landed";
    EXPECT_TRUE(player->isDead());
    // The notices are identical and drawn over one another.
    EXPECT_EQ(noticesIn(scene).size(), 2u);
}
