#include "app/GameDriver.hpp"
#include "RotmarchVersion.hpp"
#include "actors/Player.hpp"
#include "autoplay/Bot.hpp"
#include "autoplay/InputScript.hpp"
#include "core/Application.hpp"
#include "core/EventHandler.hpp"
#include "core/Input.hpp"
#include "core/SceneManager.hpp"
#include "core/SoundEvents.hpp"
#include "game/level/CurrentLevel.hpp"
#include "objects/PhysicalObject.hpp"
#include "scenes/GameSession.hpp"
#include "scenes/TestScene.hpp"
#include "sim/SimOptions.hpp"
#include "sim/SimRunner.hpp"
#include "sim/SoundLog.hpp"
#include "support/GameHarness.hpp"
#include "support/ThrownMessage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr std::uint32_t SEED = 3;
/// Past the bot's first kills and into round 2 on this seed (the first zombies take half a minute to come).
constexpr std::int64_t FRAMES = 2700;
/// When the player of the recorded game restarts: after its first kills, before its last frame.
constexpr std::int64_t RESTART_FRAME = 2600;

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key key, bool alt = false)
{
    sf::Event event{};
    event.type = type;
    event.key = {key, alt, false, false, false};
    return event;
}

sf::Event press(sf::Keyboard::Key key)
{
    return keyEvent(sf::Event::KeyPressed, key);
}
sf::Event release(sf::Keyboard::Key key)
{
    return keyEvent(sf::Event::KeyReleased, key);
}

sf::Event plain(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}

sf::Event cursor(int x, int y)
{
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {x, y};
    return event;
}

sf::Event click(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    event.mouseButton = {sf::Mouse::Left, 10, 10};
    return event;
}

sf::Event padButton(unsigned button)
{
    sf::Event event{};
    event.type = sf::Event::JoystickButtonPressed;
    event.joystickButton = {0, button};
    return event;
}

/// What a watcher's or a player's hands might do that must never reach a watched game.
std::vector<sf::Event> noise()
{
    return {press(sf::Keyboard::W),
            cursor(20, 30),
            click(sf::Event::MouseButtonPressed),
            press(sf::Keyboard::R),
            plain(sf::Event::LostFocus),
            padButton(0),
            release(sf::Keyboard::W),
            click(sf::Event::MouseButtonReleased)};
}

SimResult runSim(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    return SimRunner(SimOptions::parse(arguments), out).run();
}

std::vector<std::string> eventLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The game as main sets it up around its driver, without a window: the test's queued events stand for the
/// window's, and reach the driver as they would.
class DrivenGame : public EventFilter
{
public:
    explicit DrivenGame(const GameOptions& options) : application_(0, nullptr)
    {
        SceneManager::instance()->popAll();
        Input::destroyInstance();
        EventHandler::destroyInstance();
        PhysicalObject::setDebugDrawAll(false);
        CurrentLevel::reset();
        driver_ = std::make_unique<GameDriver>(options, LEVEL_FILE, session_, PlayerFiles::inMemory(), log_);
        EventHandler::instance()->setFilter(this);
        application_.addFrameHook(driver_.get());
        application_.initHeadless(std::make_unique<Scenes::Test::TestScene>(&session_));
    }
    ~DrivenGame() override
    {
        SceneManager::instance()->popAll();
        EventHandler::destroyInstance();
        Input::destroyInstance();
    }

    std::vector<sf::Event> frameEvents(const std::vector<sf::Event>&) override
    {
        std::vector<sf::Event> events = driver_->frameEvents(window_);
        window_.clear();
        return events;
    }

    void queue(const std::vector<sf::Event>& events)
    {
        window_.insert(window_.end(), events.begin(), events.end());
    }
    void frame() { application_.runFrame(); }
    bool hasQuit() const { return EventHandler::instance()->shouldQuit(); }
    GameDriver& driver() { return *driver_; }
    bool menuOpen() const { return session_.isMenuOpen(); }

private:
    Application application_;
    std::ostringstream log_;
    GameSession session_;
    std::unique_ptr<GameDriver> driver_;
    std::vector<sf::Event> window_;
};

/// Puts back the sound sink that was there before the test.
class SinkSwap
{
public:
    explicit SinkSwap(SoundSink* sink) : previous_(SoundEvents::instance()->getSink())
    {
        SoundEvents::instance()->setSink(sink);
    }
    ~SinkSwap() { SoundEvents::instance()->setSink(previous_); }
    SinkSwap(const SinkSwap&) = delete;
    SinkSwap& operator=(const SinkSwap&) = delete;

private:
    SoundSink* previous_;
};

GameOptions botOptions(const std::string& recording)
{
    GameOptions options;
    options.bot = true;
    options.seed = SEED;
    options.recordFile = recording;
    return options;
}
} // namespace

// The watcher pauses in the middle, works the menu with keys, the mouse and a pad, and presses keys while the
// bot plays: none of it reaches the game, which stays the sim's bot's to the event.
TEST(GameDriverTest, TheBotInTheWindowPlaysTheSimsGameWhateverTheWatcherDoes)
{
    const std::string simFile = GameHarness::writeFile("sim-bot.replay", "");
    const SimResult sim = runSim(
        {"--bot", "--seed", std::to_string(SEED), "--frames", std::to_string(FRAMES), "--record", simFile});
    ASSERT_GT(sim.totals.kills, 0) << "the run must hold kills to mean something";

    const std::string file = GameHarness::writeFile("game-bot.replay", "");
    DrivenGame game(botOptions(file));
    // Short pauses all through the game, some of them while the bot holds keys or the trigger.
    const std::int64_t every = 67;
    const std::int64_t menuFrames = 6;
    std::int64_t window = 0;
    std::int64_t pausedFrames = 0;
    int pauses = 0;
    int pausesWhileHolding = 0;
    while (game.driver().getFrame() < FRAMES)
    {
        const std::int64_t phase = window % every;
        if (phase == 0 && window > 0)
        {
            const Input* input = Input::instance();
            bool holding = input->isMouseButtonDown(sf::Mouse::Left);
            for (const sf::Keyboard::Key key :
                 {sf::Keyboard::W, sf::Keyboard::A, sf::Keyboard::S, sf::Keyboard::D})
                holding = holding || input->isKeyDown(key);
            pausesWhileHolding += holding ? 1 : 0;
            ++pauses;
            game.queue({press(sf::Keyboard::Escape)});
        }
        if (phase > 0 && phase < menuFrames && window > every)
            game.queue({press(sf::Keyboard::Down), release(sf::Keyboard::Escape),
                        cursor(100 + static_cast<int>(window % 500), 200), padButton(3),
                        press(sf::Keyboard::W)});
        if (phase == menuFrames && window > every)
            game.queue({release(sf::Keyboard::W), press(sf::Keyboard::Escape)});
        if (phase == 50)
            game.queue(noise());
        const std::int64_t before = game.driver().getFrame();
        game.frame();
        if (game.driver().getFrame() == before)
            ++pausedFrames;
        EXPECT_EQ(game.driver().isWatcherPaused(), phase < menuFrames && window >= every)
            << "window frame " << window;
        ++window;
        ASSERT_LT(window, 2 * FRAMES) << "a pause never ended";
    }
    ASSERT_GE(pausesWhileHolding, 3) << "of " << pauses << " pauses";
    // Esc's frame, the menu's and the frame that closed it: the stream stood still in each.
    EXPECT_EQ(pausedFrames, pauses * (menuFrames + 1));
    EXPECT_FALSE(game.driver().isWatcherPaused());
    game.driver().finish();

    EXPECT_EQ(game.driver().getLog().getLines(), sim.log);
    EXPECT_EQ(game.driver().getLog().getTotals().points, sim.totals.points);
    EXPECT_EQ(eventLines(file), eventLines(simFile));
}

// F5, or the menu's Restart, restarts the bot through its stream: the recording holds the restart, and plays
// back as the game went.
TEST(GameDriverTest, TheWatchersRestartIsAnF5InTheBotsStream)
{
    const std::string file = GameHarness::writeFile("restarted-bot.replay", "");
    std::vector<std::string> log;
    {
        DrivenGame game(botOptions(file));
        for (std::int64_t window = 0; game.driver().getFrame() < 900; ++window)
        {
            if (window == 300)
                game.queue({press(sf::Keyboard::F5)});
            // The menu's Restart, second on the page.
            if (window == 600)
                game.queue({press(sf::Keyboard::Escape)});
            if (window == 605)
                game.queue({press(sf::Keyboard::Down)});
            if (window == 610)
                game.queue({press(sf::Keyboard::Enter)});
            game.frame();
            ASSERT_LT(window, 2000);
        }
        game.driver().finish();
        log = game.driver().getLog().getLines();
        EXPECT_EQ(game.driver().getLog().getTotals().restarts, 2);
    }
    const std::vector<std::string> lines = eventLines(file);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "300 key_down F5"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "301 key_up F5"), lines.end());
    const SimResult replayed = runSim({"--replay", file});
    EXPECT_EQ(replayed.totals.restarts, 2);
    EXPECT_EQ(replayed.log, log);
}

// After the bot's death the game-over notice stays up a while, then an F5 in the bot's stream starts again.
TEST(GameDriverTest, TheBotStartsAgainAfterItsDeath)
{
    const std::string file = GameHarness::writeFile("dead-bot.replay", "");
    DrivenGame game(botOptions(file));
    const std::int64_t death = 200;
    const std::int64_t frames = death + GameDriver::BOT_RESTART_DELAY + 60;
    while (game.driver().getFrame() < frames)
    {
        if (game.driver().getFrame() == death)
            Player::currentPlayer->damage(1e6f);
        game.frame();
    }
    game.driver().finish();
    EXPECT_EQ(game.driver().getLog().getTotals().deaths, 1);
    EXPECT_EQ(game.driver().getLog().getTotals().restarts, 1);
    // Seen dead after frame 200: the notice's frames, then the key.
    const std::vector<std::string> lines = eventLines(file);
    const std::string press = std::to_string(death + 1 + GameDriver::BOT_RESTART_DELAY) + " key_down F5";
    EXPECT_NE(std::find(lines.begin(), lines.end(), press), lines.end()) << press;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line)
                            { return line.find("key_down F5") != std::string::npos; }),
              1);
}

// A replay runs on the recording alone, to its last frame; F5 starts it over from its first.
TEST(GameDriverTest, AReplayPlaysItsRecordingAloneToItsLastFrameAndStartsOver)
{
    const std::string file = GameHarness::writeFile("to-replay.replay", "");
    const SimResult sim = runSim(
        {"--bot", "--seed", std::to_string(SEED), "--frames", std::to_string(FRAMES), "--record", file});
    ASSERT_GE(sim.log.size(), 2u);
    GameOptions options;
    options.replayFile = file;
    options.seed.reset();

    {
        DrivenGame game(options);
        EXPECT_EQ(game.driver().getSeed(), SEED);
        std::int64_t window = 0;
        while (!game.hasQuit())
        {
            if (window % 50 == 7)
                game.queue(noise());
            game.frame();
            ++window;
            ASSERT_LE(window, FRAMES) << "the replay did not end at its last frame";
        }
        EXPECT_EQ(window, FRAMES);
        EXPECT_EQ(game.driver().getLog().getLines(), sim.log);
    }

    // Started over after its first round line: the whole log again behind the lines before.
    const std::int64_t startOver = 1000;
    DrivenGame game(options);
    std::int64_t window = 0;
    while (!game.hasQuit())
    {
        if (window == startOver)
            game.queue({press(sf::Keyboard::F5)});
        game.frame();
        ++window;
        ASSERT_LE(window, startOver + FRAMES);
    }
    // The log counts kills over the whole session, as it does over the sim's restarts; the lines of what was
    // used count games, so only the round, death and stall lines are compared.
    auto withoutKills = [](const std::vector<std::string>& all)
    {
        std::vector<std::string> lines;
        for (const std::string& line : all)
        {
            if (line.rfind("round ", 0) != 0 && line.rfind("died ", 0) != 0 && line.rfind("stall ", 0) != 0)
                continue;
            lines.push_back(line);
            const std::size_t at = lines.back().find(" kills ");
            if (at != std::string::npos)
                lines.back().erase(at, lines.back().find(' ', at + 7) - at);
        }
        return lines;
    };
    std::vector<std::string> expected;
    for (const std::string& line : sim.log)
        if (line.find(" frame ") != std::string::npos &&
            std::stoll(line.substr(line.find(" frame ") + 7)) < startOver)
            expected.push_back(line);
    expected.insert(expected.end(), sim.log.begin(), sim.log.end());
    EXPECT_EQ(window, startOver + FRAMES);
    EXPECT_EQ(withoutKills(game.driver().getLog().getLines()), withoutKills(expected));
    EXPECT_EQ(game.driver().getLog().getTotals().points, sim.totals.points);
}

TEST(GameDriverTest, AReplayOfAnotherVersionOrLevelIsRefusedBeforeAnyFrame)
{
    const std::string ours = GameHarness::writeFile("ours.replay", "");
    runSim({"--bot", "--frames", "10", "--record", ours});
    const std::string text = contentsOf(ours);
    auto edited = [&](const std::string& from, const std::string& to)
    {
        std::string copy = text;
        copy.replace(copy.find(from), from.size(), to);
        return copy;
    };
    const std::string version = std::string("version ") + ROTMARCH_VERSION;
    struct Case
    {
        const char* name;
        std::string contents;
        std::string error;
    };
    const Case cases[] = {
        {"another version", edited(version, "version 0.0.1"),
         std::string("Recording is for Rotmarch 0.0.1, not ") + ROTMARCH_VERSION},
        {"another level", edited("level test_map", "level farm"),
         "Recording is for level farm, not test_map"},
        {"no header", "seed 1\n0 key_down W\nframes 5\n",
         "Recording has no version line (it was not made by this version of Rotmarch)"},
        {"a broken line", text + "12 jump\n", "unknown event 'jump'"},
    };
    GameSession session;
    for (const Case& c : cases)
    {
        GameOptions options;
        options.replayFile = GameHarness::writeFile("refused.replay", c.contents);
        const std::string message = thrownMessage(
            [&] { GameDriver(options, LEVEL_FILE, session, PlayerFiles::inMemory(), std::cout); });
        EXPECT_NE(message.find(c.error), std::string::npos) << c.name << ": " << message;
    }
    GameOptions missing;
    missing.replayFile = "/nonexistent/run.replay";
    EXPECT_EQ(
        thrownMessage([&] { GameDriver(missing, LEVEL_FILE, session, PlayerFiles::inMemory(), std::cout); }),
        "Could not read recording: /nonexistent/run.replay");
}

// A player's game (the bot's hands standing in for a player's) with a focus loss that pauses it, a pad and
// keys the format has no words for, fullscreen toggles and an F5: the sim plays the recording back to the
// same run, sound for sound.
TEST(GameDriverTest, APlayersRecordingPlaysBackInTheSimAsTheGameWent)
{
    const std::string file = GameHarness::writeFile("player.replay", "");
    const std::string heard = GameHarness::writeFile("player.sounds", "");
    GameOptions options;
    options.recordFile = file;
    options.seed = 7;
    options.logRounds = true;
    std::vector<std::string> log;
    RunTotals totals;
    {
        SoundLog sounds(heard);
        const SinkSwap sink(&sounds);
        DrivenGame game(options);
        Bot hands;
        for (std::int64_t frame = 0; frame < FRAMES; ++frame)
        {
            // Hands off the pause menu: the bot would click about in it.
            if (!game.menuOpen())
                game.queue(hands.eventsFor(frame));
            if (frame == 300)
                game.queue({plain(sf::Event::LostFocus), padButton(0)});
            if (frame == 360)
                game.queue({press(sf::Keyboard::Escape), release(sf::Keyboard::Escape)});
            if (frame == 400)
                game.queue({press(sf::Keyboard::F11), release(sf::Keyboard::F11), press(sf::Keyboard::Tilde),
                            keyEvent(sf::Event::KeyPressed, sf::Keyboard::Enter, true)});
            if (frame == RESTART_FRAME)
                game.queue({press(sf::Keyboard::F5), release(sf::Keyboard::F5)});
            game.frame();
            if (frame == 300)
            {
                EXPECT_TRUE(game.menuOpen()) << "losing the focus pauses, as the settings say";
            }
        }
        game.driver().finish();
        log = game.driver().getLog().getLines();
        totals = game.driver().getLog().getTotals();
    }
    ASSERT_GT(totals.kills, 0);
    EXPECT_EQ(totals.restarts, 1);
    const std::string recorded = contentsOf(file);
    for (const char* word : {"F11", "Tilde", "Enter"})
        EXPECT_EQ(recorded.find(word), std::string::npos) << word;
    EXPECT_NE(recorded.find("300 key_down Escape"), std::string::npos);

    const std::string replayHeard = GameHarness::writeFile("replayed.sounds", "");
    const SimResult replayed = runSim({"--replay", file, "--sounds", replayHeard});
    EXPECT_EQ(replayed.log, log);
    EXPECT_EQ(replayed.totals.frames, FRAMES);
    EXPECT_EQ(replayed.totals.points, totals.points);
    EXPECT_EQ(replayed.totals.kills, totals.kills);
    const std::string before = contentsOf(heard);
    EXPECT_GT(before.size(), 1000u);
    EXPECT_TRUE(before == contentsOf(replayHeard)) << "the sounds differ";
}
