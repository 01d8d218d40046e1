#include "scenes/GameRecorder.hpp"

#include "actors/Player.hpp"
#include "core/EventHandler.hpp"
#include "core/SceneManager.hpp"
#include "game/level/CurrentLevel.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "hud/GameOverNotice.hpp"
#include "prefs/RecordKey.hpp"
#include "prefs/RecordsStore.hpp"
#include "scenes/TestScene.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
/// A room whose zombies stay outside for the length of these tests.
std::string roomLevel()
{
    return SvgLevel(1000, 800)
        .layer("Main")
        .rect(0, 300, 1000, 25, "wall:")
        .rect(475, 20, 50, 50, "zombie_spawn")
        .rect(475, 600, 50, 50, "player_spawn")
        .layer("Control")
        .text("zombie_spawn_rules: round 1 = 20 walker")
        .write("record_room.svg");
}
/// A level outside the data folder keeps its records under its name and its content.
std::string roomKey()
{
    return RecordKey::forFile(roomLevel()).tableName();
}

void tap(GameHarness& harness, sf::Keyboard::Key key)
{
    harness.press(key);
    harness.frame();
    harness.release(key);
    harness.frame();
}

void openMenu(GameHarness& harness)
{
    tap(harness, sf::Keyboard::Escape);
}

/// Ends the program as Application::shutdown does.
void shutDown()
{
    SceneManager::instance()->popAll();
}

std::vector<GameOverNotice*> notices()
{
    std::vector<GameOverNotice*> found;
    const auto* scene = dynamic_cast<Scene*>(SceneManager::instance()->top());
    for (std::size_t i = 0; scene && i < scene->getObjectCount(); ++i)
        if (auto* notice = dynamic_cast<GameOverNotice*>(scene->getObject(i)))
            found.push_back(notice);
    return found;
}

class GameRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RecordsStore::destroyInstance();
        EventHandler::destroyInstance();
        // Restarts stay on the room, as they stay on a level chosen on the command line.
        CurrentLevel::set(level_);
    }
    void TearDown() override
    {
        RecordsStore::destroyInstance();
        EventHandler::destroyInstance();
        CurrentLevel::reset();
    }

    /// Two seconds of a game in round 3 with 4 kills and 250 points earned (70 of them spent).
    void playAGame(GameHarness& harness)
    {
        harness.startGame(level_);
        harness.frame(119);
        Player* player = Player::currentPlayer;
        for (int i = 0; i < 4; ++i)
            player->countKill();
        player->addPoints(250);
        player->setPoints(player->getPoints() - 70);
        RoundCounter::current->advance();
        RoundCounter::current->advance();
        // Kills, points and rounds change during a step in play; the step after these is the game's last.
        harness.frame();
    }

    static const LevelRecord* record() { return RecordsStore::instance()->find(roomKey()); }

    std::string level_ = roomLevel();
};
} // namespace

TEST_F(GameRecorderTest, EveryWayAGameEndsAddsItToTheRecordsOnce)
{
    struct Case
    {
        const char* name;
        std::function<void(GameHarness&)> end;
        /// Games in the records after the end, and after the program then shuts down.
        int gamesAtEnd;
        int gamesAtShutdown;
        /// Steps of play after the two seconds: the frame of F5 or of the close still runs the world.
        int lastSteps = 0;
    };
    const auto die = [](GameHarness& h)
    {
        Player::currentPlayer->damage(1000.0f);
        h.frame(3);
    };
    const Case cases[] = {
        {"death", die, 1, 1},
        {"death, then F5",
         [&](GameHarness& h)
         {
             die(h);
             tap(h, sf::Keyboard::F5);
         },
         1, 2},
        {"F5 in play", [](GameHarness& h) { tap(h, sf::Keyboard::F5); }, 1, 2, 1},
        {"Restart in the menu",
         [](GameHarness& h)
         {
             openMenu(h);
             tap(h, sf::Keyboard::Down);
             tap(h, sf::Keyboard::Enter);
         },
         1, 2},
        {"Quit in the menu",
         [](GameHarness& h)
         {
             openMenu(h);
             tap(h, sf::Keyboard::Up);
             tap(h, sf::Keyboard::Enter);
             ASSERT_TRUE(EventHandler::instance()->shouldQuit());
             shutDown();
         },
         1, 1},
        {"closing the window",
         [](GameHarness& h)
         {
             sf::Event closed{};
             closed.type = sf::Event::Closed;
             h.send({closed});
             h.frame();
             ASSERT_TRUE(EventHandler::instance()->shouldQuit());
             shutDown();
         },
         1, 1, 1},
        {"death, then quit",
         [&](GameHarness& h)
         {
             die(h);
             shutDown();
         },
         1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        GameHarness harness;
        playAGame(harness);
        EXPECT_EQ(record(), nullptr) << "nothing is written while the game goes on";
        c.end(harness);
        ASSERT_NE(record(), nullptr);
        EXPECT_EQ(record()->gamesPlayed, c.gamesAtEnd);
        EXPECT_EQ(record()->bestRound, 3);
        EXPECT_EQ(record()->mostKills, 4);
        EXPECT_EQ(record()->mostPoints, 250);
        // Time played counts the world's steps while the player lives, not the paused frames.
        EXPECT_DOUBLE_EQ(record()->playSeconds, (120.0 + c.lastSteps) * static_cast<double>(TIMER_STEP));
        harness.frame(60);
        EXPECT_EQ(record()->gamesPlayed, c.gamesAtEnd) << "counted once";
        shutDown();
        EXPECT_EQ(record()->gamesPlayed, c.gamesAtShutdown);
    }
}

TEST_F(GameRecorderTest, TimePlayedStopsAtDeathAndLeavesOutThePause)
{
    GameHarness harness;
    harness.startGame(level_);
    harness.frame(60);
    openMenu(harness);
    harness.frame(200);
    openMenu(harness);
    harness.frame(59);
    Player::currentPlayer->damage(1000.0f);
    harness.frame(300);
    ASSERT_NE(record(), nullptr);
    // 60 + 1 (the frame releasing Esc after the resume) + 59 steps; the frames of pausing and resuming
    // and the 200 between them are not play.
    EXPECT_DOUBLE_EQ(record()->playSeconds, 120.0 * static_cast<double>(TIMER_STEP));
}

TEST_F(GameRecorderTest, TheGameOverNoticeShowsTheBestRoundBeforeThisGameOrANewBest)
{
    struct Case
    {
        int bestBefore;
        int advances;
        std::string line;
        int bestAfter;
    };
    const Case cases[] = {
        {0, 0, "New best!", 1},
        {5, 0, "Best: Round 5", 5},
        {1, 0, "Best: Round 1", 1},
        {2, 3, "New best!", 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line + " after " + std::to_string(c.bestBefore));
        SetUp();
        if (c.bestBefore > 0)
            RecordsStore::instance()->addGame(roomKey(), GameResult{c.bestBefore, 0, 0, 1.0});
        GameHarness harness;
        harness.startGame(level_);
        harness.frame(10);
        for (int i = 0; i < c.advances; ++i)
            RoundCounter::current->advance();
        harness.frame();
        Player::currentPlayer->damage(1000.0f);
        harness.frame();
        const std::vector<GameOverNotice*> shown = notices();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getRecordLine().getString().toAnsiString(), c.line);
        EXPECT_EQ(record()->bestRound, c.bestAfter);
    }
}

TEST_F(GameRecorderTest, NoPlayerNoGame)
{
    GameRecorder recorder("empty");
    recorder.afterStep(nullptr, nullptr);
    recorder.finish();
    EXPECT_FALSE(recorder.isFinished());
    EXPECT_TRUE(RecordsStore::instance()->all().empty());

    // A run without the HUD is no player's game either.
    GameHarness harness;
    harness.startGame(level_, false);
    harness.frame(10);
    shutDown();
    EXPECT_TRUE(RecordsStore::instance()->all().empty());
}
