/*
 * Tests for the simulation tool: its command-line options, the input script parser, the runner,
 * line of sight and the stall meter. A bot run recorded once per suite feeds the determinism
 * tests, which run again with the same seed, with sound logging, and from the replay file, and
 * compare logs and totals with the recording. The other game tests draw small SVG levels with
 * SvgLevel, start them in GameHarness, and step frames, passing each frame to RunLog before
 * checking its totals and lines. Failures that throw are checked through messageOf, which turns an
 * Exception into its message text.
 */
#include "RotmarchVersion.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "autoplay/Bot.hpp"
#include "autoplay/InputScript.hpp"
#include "autoplay/RunLog.hpp"
#include "autoplay/Sight.hpp"
#include "autoplay/StallMeter.hpp"
#include "autoplay/WorldView.hpp"
#include "core/Exception.hpp"
#include "game/level/CurrentLevel.hpp"
#include "sim/SimOptions.hpp"
#include "sim/SimRunner.hpp"
#include "support/GameHarness.hpp"
#include "support/SvgLevel.hpp"
#include "support/SourceTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
/// Two minutes of game time: kills, points, a weapon bought and new rounds, and a stall meter's minute
/// for every zombie let in during the first.
constexpr std::int64_t BOT_FRAMES = 2 * StallMeter::STALL_FRAMES;
// The recording and every rerun get this seed, and the replay test expects the recorded file to
// carry it back; the sealed-box stall test seeds its harness with it too.
constexpr std::uint32_t BOT_SEED = 11;

// Parses the arguments, runs the simulation and returns its result. The printed output goes to a
// local stream that is then dropped, so tests that need that text build their own SimRunner. Bad
// options throw from parse before any frame runs.
SimResult runSim(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    return SimRunner(SimOptions::parse(arguments), out).run();
}

// Returns the message of an Exception thrown by the action, or an empty string when nothing is
// thrown. Other exception types are not caught, so they fail the calling test instead.
std::string messageOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const Exception& error)
    {
        return error.getMessage();
    }
    return "";
}

/// One recorded bot run shared by the determinism tests: the slowest thing here, so it runs once.
class BotRunTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The recording path is made with writeFile
    // first, and --record then fills that file with the run's seed, frame count and input events.
    // --restart-on-death lets the run use all BOT_FRAMES even if the player dies.
    static void SetUpTestSuite()
    {
        recording = GameHarness::writeFile("bot-run.replay", "");
        recorded = runSim({"--bot", "--seed", std::to_string(BOT_SEED), "--frames",
                           std::to_string(BOT_FRAMES), "--restart-on-death", "--record", recording});
    }

    // Path of the replay file, read back by ReplayOfTheRecordingRepeatsTheRun.
    static inline std::string recording;
    // The recorded run's log and totals. Every test in the suite compares against these, so no
    // test may change them.
    static inline SimResult recorded;
};
} // namespace

TEST_F(BotRunTest, BotPlaysTheRealGame)
{
    ASSERT_GE(recorded.log.size(), 3u);
    // The first log line is the state at frame 0, before anything has happened.
    EXPECT_EQ(recorded.log.front(), "round 1 frame 0 points 0 health 100 kills 0 weapon m9");
    EXPECT_EQ(recorded.totals.frames, BOT_FRAMES);
    // With two minutes of frames the bot must reach round 3 and have at least 16 kills.
    EXPECT_GE(recorded.totals.highestRound, 3u);
    EXPECT_GE(recorded.totals.kills, 16);
    EXPECT_EQ(recorded.totals.deaths, 0);
    // Zero stalls and zero stuck zombies means the stall meter never saw a round or a zombie make
    // no progress while the bot played.
    EXPECT_EQ(recorded.totals.stalls, 0);
    EXPECT_EQ(recorded.totals.stuck, 0);
}

TEST_F(BotRunTest, SameSeedRepeatsTheRunExactly)
{
    // Same arguments as the recording but without --record, so only the seed drives the run. Any
    // hidden randomness or state left over from the earlier run would make the logs differ.
    const SimResult again = runSim({"--bot", "--seed", std::to_string(BOT_SEED), "--frames",
                                    std::to_string(BOT_FRAMES), "--restart-on-death"});
    EXPECT_EQ(again.log, recorded.log);
    EXPECT_EQ(again.totals.kills, recorded.totals.kills);
    EXPECT_EQ(again.totals.points, recorded.totals.points);
}

TEST_F(BotRunTest, LoggingItsSoundsLeavesTheRunAsItWas)
{
    const std::string sounds = GameHarness::writeFile("bot-run.sounds", "");
    // Adds only --sounds; the log and points must still match the recording, so writing sounds
    // must not feed back into the game.
    const SimResult heard = runSim({"--bot", "--seed", std::to_string(BOT_SEED), "--frames",
                                    std::to_string(BOT_FRAMES), "--restart-on-death", "--sounds", sounds});
    EXPECT_EQ(heard.log, recorded.log);
    EXPECT_EQ(heard.totals.points, recorded.totals.points);

    std::ifstream file(sounds);
    std::map<std::string, int> cues;
    long long lastFrame = -1;
    bool ordered = true;
    for (std::string line; std::getline(file, line);)
    {
        long long frame = -1;
        char cue[32] = {};
        // Each line must read "frame N cue NAME sound data/sounds/..."; sscanf returns 2 only when
        // both the frame and the cue were read. %31s keeps the cue within its 32-byte buffer, and
        // the trailing literal only checks the start of the sound path.
        if (std::sscanf(line.c_str(), "frame %lld cue %31s sound data/sounds/", &frame, cue) != 2)
            ADD_FAILURE() << "unreadable sound line: " << line;
        // Frames may repeat, since several cues can come in one frame, but must never go back or
        // reach BOT_FRAMES.
        ordered = ordered && frame >= lastFrame && frame < BOT_FRAMES;
        lastFrame = frame;
        ++cues[cue];
    }
    EXPECT_TRUE(ordered) << "frames run forward within the run";
    // At least one round-start cue for each round reached, and at least one shot for each kill.
    EXPECT_GE(cues["round-start"], static_cast<int>(recorded.totals.highestRound));
    EXPECT_GE(cues["shot"], recorded.totals.kills);
    EXPECT_GE(cues["zombie-death"], 1);
    EXPECT_GE(cues["groan"], 10);
    EXPECT_GE(cues["hit-zombie"], 1);
}

TEST_F(BotRunTest, ReplayOfTheRecordingRepeatsTheRun)
{
    // Seed and frame count come from the file.
    const SimResult replayed = runSim({"--replay", recording});
    EXPECT_EQ(replayed.log, recorded.log);
    EXPECT_EQ(replayed.totals.frames, recorded.totals.frames);
    EXPECT_EQ(replayed.totals.kills, recorded.totals.kills);
    EXPECT_EQ(replayed.totals.points, recorded.totals.points);

    const InputScript file = InputScript::loadFile(recording);
    EXPECT_EQ(file.getSeed(), BOT_SEED);
    EXPECT_EQ(file.getFrames(), BOT_FRAMES);
    // More than 100 events shows the bot's input was written, not just the header lines.
    EXPECT_GT(file.getEvents().size(), 100u);
}

// A front room with a smg, a back room behind a door with a shotgun, and a lmg walled in on the yard: the
// bot opens the door and buys the weapon behind it, the run log says so by id, and --coverage names the
// one it could never reach.
TEST(SimCoverageTest, BotOpensTheGatedRoomAndCoverageNamesWhatItNeverUsed)
{
    // 21600 frames is six minutes at the 60 frames a second used further down. --coverage adds the
    // coverage lines to the output and to result.coverage.
    std::ostringstream out;
    const SimResult result =
        SimRunner(SimOptions::parse({"--bot", "--seed", "1", "--frames", "21600", "--restart-on-death",
                                     "--coverage", "--level", sourceFile("tests/tools/fixtures/gated_room.svg")}),
                  out)
            .run();
    // True when any log line starts with the given text; rfind with position 0 can only match at
    // the start of the line.
    const auto logged = [&](const std::string& start)
    {
        return std::any_of(result.log.begin(), result.log.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(logged("open frame ")) << "the door was never opened";
    const std::string all = out.str();
    // Each search ends with a newline, so an id can only match as the last word of its line and
    // not as the start of a longer one.
    EXPECT_NE(all.find(" door door_back_room\n"), std::string::npos);
    EXPECT_NE(all.find(" weapon pickup_shotgun_back shotgun\n"), std::string::npos) << "the gated weapon";
    EXPECT_NE(all.find(" weapon pickup_smg_front smg\n"), std::string::npos);
    // The tally shows one door of one opened; its weapons-bought count is left unchecked.
    EXPECT_TRUE(logged("game 1 doors-opened 1/1 weapons-bought "));
    EXPECT_TRUE(logged("window frame ")) << "zombies broke no boards";
    // Every broken-window line must name window_north or window_west.
    for (const std::string& line : result.log)
    {
        if (line.rfind("window frame ", 0) == 0)
        {
            EXPECT_TRUE(line.find(" window_north ") != std::string::npos ||
                        line.find(" window_west ") != std::string::npos)
                << line;
        }
    }
    // Five coverage lines are expected; the middle two are not checked here.
    ASSERT_EQ(result.coverage.size(), 5u);
    EXPECT_EQ(result.coverage[0], "coverage doors never opened: none");
    EXPECT_EQ(result.coverage[1], "coverage weapons never bought: pickup_lmg_walled_in");
    EXPECT_EQ(result.coverage[4], "coverage spawns never used: none");
    EXPECT_NE(all.find("coverage weapons never bought: pickup_lmg_walled_in\n"), std::string::npos);
    // The tally comes once per game, the last one at the end of the output.
    const auto tallies = std::count_if(result.log.begin(), result.log.end(),
                                       [](const std::string& line) { return line.rfind("game ", 0) == 0; });
    // The log holds one tally for each game a restart ended. The game still running at the end is
    // tallied only in the output, numbered restarts + 1.
    EXPECT_EQ(tallies, result.totals.restarts);
    EXPECT_NE(all.find("game " + std::to_string(result.totals.restarts + 1) + " doors-opened "),
              std::string::npos);
}

TEST(SimScriptTest, ScriptedF5StartsANewGame)
{
    // A comment line, then F5 held from frame 10 to frame 11.
    const std::string script = GameHarness::writeFile("restart.script", "# restart once\n"
                                                                        "10 key_down F5\n"
                                                                        "11 key_up F5\n");
    const SimResult result = runSim({"--script", script, "--frames", "30"});
    EXPECT_EQ(result.totals.restarts, 1);
    // The restart gives a fresh state line at frame 11 and the tally for game 1. Its "0/5" is the
    // default level's door count, since no --level is given.
    EXPECT_EQ(result.log, (std::vector<std::string>{
                              "round 1 frame 0 points 0 health 100 kills 0 weapon m9",
                              "round 1 frame 11 points 0 health 100 kills 0 weapon m9",
                              "game 1 doors-opened 0/5 weapons-bought 0 ammo-bought 0 windows-broken 0 "
                              "windows-mended 0"}));
}

TEST(InputScriptTest, ParsesEachKindOfLineAndRefusesMalformedOnes)
{
    struct Case
    {
        const char* text;
        ScriptLine::Kind kind;
        const char* error; // part of the message; null when the line is good
    };
    // The seed line accepts 4294967295 and refuses one more, so seeds must fit 32 bits. Cursor
    // coordinates may be negative, but not written with an exponent or far past the window. In
    // error cases the kind is not checked.
    const Case cases[] = {
        {"", ScriptLine::BLANK, nullptr},
        {"   # only a comment", ScriptLine::BLANK, nullptr},
        {"0 key_down W", ScriptLine::EVENT, nullptr},
        {"12 key_up f5  # lower case key names are fine", ScriptLine::EVENT, nullptr},
        {"3 button_down Left", ScriptLine::EVENT, nullptr},
        {"4 cursor -5 700", ScriptLine::EVENT, nullptr},
        {"seed 4294967295", ScriptLine::SEED, nullptr},
        {"frames 216000", ScriptLine::FRAMES, nullptr},
        {"W key_down 10", ScriptLine::BLANK, "frame number"},
        {"-1 key_down W", ScriptLine::BLANK, "frame number"},
        {"99999999999999999999999 key_down W", ScriptLine::BLANK, "frame number"},
        {"10", ScriptLine::BLANK, "missing event"},
        {"10 key_down", ScriptLine::BLANK, "one key name"},
        {"10 key_down W S", ScriptLine::BLANK, "one key name"},
        {"10 key_down Hyper", ScriptLine::BLANK, "unknown key 'Hyper'"},
        {"10 key_down F16", ScriptLine::BLANK, "unknown key"},
        {"10 press W", ScriptLine::BLANK, "unknown event 'press'"},
        {"10 button_up thumb", ScriptLine::BLANK, "unknown button"},
        {"10 cursor 400", ScriptLine::BLANK, "two whole window pixels"},
        {"10 cursor 4e2 300", ScriptLine::BLANK, "two whole window pixels"},
        {"10 cursor 400 3000000", ScriptLine::BLANK, "two whole window pixels"},
        {"seed", ScriptLine::BLANK, "one number"},
        {"seed -1", ScriptLine::BLANK, "seed must be"},
        {"seed 4294967296", ScriptLine::BLANK, "seed must be"},
        {"frames 10 20", ScriptLine::BLANK, "one number"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ScriptLine line;
        // parseLine returns an empty string on success and fills line. Otherwise the message is
        // returned and only the expected fragment must appear in it.
        const std::string error = InputScript::parseLine(c.text, line);
        if (c.error)
        {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(error, "");
        EXPECT_EQ(line.kind, c.kind);
    }
}

TEST(InputScriptTest, EventsReadBackAsWritten)
{
    // formatEvent must rebuild each line exactly, so these are written in its own spelling: Num3,
    // Space, lower-case button names, one space between words.
    const char* lines[] = {"0 key_down W",         "7 key_up F5",       "8 key_down Num3", "9 key_up Space",
                           "10 button_down right", "11 button_up left", "12 cursor -3 599"};
    for (const char* text : lines)
    {
        ScriptLine line;
        ASSERT_EQ(InputScript::parseLine(text, line), "") << text;
        EXPECT_EQ(InputScript::formatEvent(line.timed), text);
    }
    ScriptLine line;
    // A cursor line becomes an SFML MouseMoved event with the two numbers as x and y.
    ASSERT_EQ(InputScript::parseLine("5 cursor 400 300", line), "");
    EXPECT_EQ(line.timed.frame, 5);
    EXPECT_EQ(line.timed.event.type, sf::Event::MouseMoved);
    EXPECT_EQ(line.timed.event.mouseMove.x, 400);
    EXPECT_EQ(line.timed.event.mouseMove.y, 300);
}

TEST(InputScriptTest, FileErrorsNameTheFileAndLine)
{
    std::istringstream backwards("seed 3\n20 key_down W\n10 key_up W\n");
    EXPECT_EQ(messageOf([&] { InputScript::parse(backwards, "run.txt"); }),
              "run.txt:3: frame 10 comes after frame 20");
    std::istringstream bad("0 key_down W\n\n5 jump\n");
    EXPECT_NE(messageOf([&] { InputScript::parse(bad, "bad.txt"); }).find("bad.txt:3: unknown event"),
              std::string::npos);

    // A directory cannot be read as a script and gets the same message as a missing file.
    const std::string folder = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(messageOf([&] { InputScript::loadFile(folder); }), "Could not read input script: " + folder);
    EXPECT_EQ(messageOf([&] { InputScript::loadFile("/nonexistent/run.txt"); }),
              "Could not read input script: /nonexistent/run.txt");
}

TEST(SimOptionsTest, RefusesArgumentsItCannotUse)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* error;
    };
    // Each case only needs its fragment in the message. "--frames=" with nothing after it counts
    // as a missing value, and --record naming the replay file is refused.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames takes a whole number from 1"},
        {{"--frames", "12x"}, "not '12x'"},
        {{"--seed", "-3"}, "--seed takes a whole number from 0"},
        {{"--rss-every", "99999999999999999999"}, "--rss-every takes"},
        {{"--bot", "--script", "a.txt"}, "choose one of"},
        {{"--replay", "a.txt", "--record", "a.txt"}, "overwrite"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"stray"}, "unknown option 'stray'"},
        {{"--frames="}, "--frames needs a value"},
        {{"--level"}, "--level needs a value"},
        {{"--level", "no/such/level.svg"}, "--level: no such level file: no/such/level.svg"},
    };
    for (const Case& c : cases)
    {
        const std::string message = messageOf([&] { SimOptions::parse(c.arguments); });
        EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
    // Without --bot, --script or --replay the source defaults to BOT, and the level defaults to
    // LEVEL_FILE.
    const SimOptions options = SimOptions::parse({"--seed", "9", "--frames", "216000", "--restart-on-death"});
    EXPECT_EQ(options.source, SimOptions::Source::BOT);
    EXPECT_EQ(options.seed, 9u);
    EXPECT_EQ(options.frames, 216000);
    EXPECT_TRUE(options.restartOnDeath);
    EXPECT_EQ(options.levelFile, LEVEL_FILE);
    EXPECT_FALSE(options.help || options.version);

    const std::string level = GameHarness::writeFile("sim-options-level.svg", "<svg/>");
    // A repeated option keeps its last value, so the seed here is 2.
    const SimOptions chosen = SimOptions::parse({"--replay", "a.txt", "--level", level, "--seed", "1", "--seed", "2"});
    EXPECT_EQ(chosen.source, SimOptions::Source::REPLAY);
    EXPECT_EQ(chosen.inputFile, "a.txt");
    EXPECT_EQ(chosen.levelFile, level);
    EXPECT_EQ(chosen.seed, 2u);
    EXPECT_TRUE(SimOptions::parse({"-h"}).help);
    EXPECT_TRUE(SimOptions::parse({"--version"}).version);
    EXPECT_EQ(SimOptions::versionText(), std::string("rotmarch-sim ") + ROTMARCH_VERSION + "\n");
}

TEST(SimRunnerTest, PlaysTheLevelItIsGivenAndLeavesTheDefaultOneCurrent)
{
    // A file that exists but is no level fails to load with this message. CurrentLevel must still
    // name the default level afterwards.
    const std::string broken = GameHarness::writeFile("sim-broken-level.svg", "not a level");
    EXPECT_EQ(messageOf([&] { runSim({"--level", broken, "--frames", "5"}); }), "Could not load level: " + broken);
    EXPECT_EQ(CurrentLevel::file(), LEVEL_FILE);
}

TEST(SimRunnerTest, UnreadableReplayIsAnErrorBeforeAnyFrame)
{
    // The replay file is read before the run starts, so a missing one throws with no frames
    // played.
    EXPECT_EQ(messageOf(
                  [] {
                      runSim({"--replay", "/nonexistent/run.replay"});
                  }),
              "Could not read input script: /nonexistent/run.replay");
}

// Intact boards hide what is behind a window; broken ones do not. Walls always do.
TEST(SightTest, WallsAndIntactBoardsBlockTheLine)
{
    GameHarness harness;
    // A Window 100 by 25 at (200, 300) and a Wall 25 by 200 at (600, 200). A frame runs before any
    // query, and again after the boards are damaged.
    SandboxScene* scene = harness.startSandbox();
    auto window = std::make_unique<Window>();
    window->setSize(100.0f, 25.0f);
    Window* boards = scene->addObject(std::move(window));
    boards->setPosition(200.0f, 300.0f);
    auto block = std::make_unique<Wall>();
    block->setSize(25.0f, 200.0f);
    scene->addObject(std::move(block))->setPosition(600.0f, 200.0f);
    harness.frame();

    const Sight sight(scene->getWorld());
    const sf::Vector2f inside(250.0f, 400.0f);
    const sf::Vector2f outside(250.0f, 200.0f);
    // From inside to outside crosses the window at x 250, so intact boards block the line. A line
    // across to (450, 400) passes nothing.
    EXPECT_FALSE(sight.isClear(inside, outside));
    EXPECT_TRUE(sight.isClear(inside, {450.0f, 400.0f}));
    // The line at y 300 from x 500 to 700 crosses the wall placed at x 600.
    EXPECT_FALSE(sight.isClear({500.0f, 300.0f}, {700.0f, 300.0f}));

    // Damage equal to the maximum health breaks all the boards.
    boards->damage(boards->getMaxHealth());
    harness.frame();
    EXPECT_TRUE(sight.isClear(inside, outside));
    EXPECT_TRUE(sight.isClearForBullet(inside, outside));
    // A line that only grazes the wall's end still stops a bullet.
    EXPECT_TRUE(sight.isClear({500.0f, 197.0f}, {700.0f, 197.0f}));
    // At y 197 the line passes 3 units above the wall's y of 200. isClear lets it through, but
    // isClearForBullet must report it blocked, so it checks more than the bare line.
    EXPECT_FALSE(sight.isClearForBullet({500.0f, 197.0f}, {700.0f, 197.0f}));
}

namespace
{
/// A level, something done each frame, and what the run log must then say.
struct StallCase
{
    // Also the name of the level file this case writes.
    const char* name;
    std::function<void(SvgLevel&)> draw;
    // Called with the frame number before each harness frame.
    std::function<void(GameHarness&, std::int64_t frame)> play;
    // The spawn rule text for round 1, such as "1 walker".
    const char* rules;
    // Expected totals.stuck, the count of zombies reported.
    std::int64_t zombieStalls;
    // Expected totals.stalls, the count of rounds reported.
    std::int64_t roundStalls;
    const char* line; // part of the log; null when none is expected
};

// Builds a 2500 by 800 level: the case draws the Main layer, and the spawn rule goes in a Control
// text. The level is written to a file named after the case and started. Each frame then runs
// play, one harness frame and the log, in that order. Returns the printed log and fills totals.
std::string stallLog(const StallCase& c, std::int64_t frames, RunTotals& totals)
{
    SvgLevel level(2500, 800);
    level.layer("Main");
    c.draw(level);
    level.layer("Control").text(std::string("zombie_spawn_rules: round 1 = ") + c.rules);
    GameHarness harness;
    harness.startGame(level.write(std::string("stall-") + c.name + ".svg"), false);
    std::ostringstream out;
    RunLog log(out);
    for (std::int64_t frame = 0; frame < frames; ++frame)
    {
        c.play(harness, frame);
        harness.frame();
        log.afterFrame(frame);
    }
    totals = log.getTotals();
    return out.str();
}

void idle(GameHarness&, std::int64_t) {}

/// The player shut in a room, beside its one window; zombies come from the west.
void roomWithAWindow(SvgLevel& level)
{
    // A room from x 500 to 900 and y 200 to 600. Its west wall is split around a window from y 350
    // to 450, with the player spawn just inside it and the zombie spawn out to the west.
    level.rect(500, 200, 400, 25, "wall");
    level.rect(500, 575, 400, 25, "wall");
    level.rect(875, 225, 25, 350, "wall");
    level.rect(500, 225, 25, 125, "wall");
    level.rect(500, 350, 25, 100, "window");
    level.rect(500, 450, 25, 125, "wall");
    level.rect(525, 375, 50, 50, "player_spawn");
    level.rect(200, 375, 50, 50, "zombie_spawn");
}

/// Repairs the window the player stands at, all the time.
void holdRepair(GameHarness& harness, std::int64_t frame)
{
    // The repair key is pressed at frame 0 only; nothing here releases it.
    if (frame == 0)
        harness.press(sf::Keyboard::F);
}

// Four 25-unit walls round an open square of side inside, starting at (x + 25, y + 25). For
// example, box(50, 50, 200) spans 50 to 300 with an opening from 75 to 275.
void box(SvgLevel& level, float x, float y, float inside)
{
    const float wall = 25.0f;
    level.rect(x, y, inside + 2 * wall, wall, "wall");
    level.rect(x, y + wall + inside, inside + 2 * wall, wall, "wall");
    level.rect(x, y + wall, wall, inside, "wall");
    level.rect(x + wall + inside, y + wall, wall, inside, "wall");
}
} // namespace

// Each zombie has its own minute: one that cannot come nearer, hit boards or hit the player is reported
// (and its round, when it is the only one), one that does any of those is not.
TEST(StallMeterTest, ReportsEachZombieThatMakesNoProgressOfItsOwn)
{
    // walled-in puts the spawn in the opening from 75 to 275 of box(50, 50, 200), and the report
    // gives the zombie at (150, 150), the spawn rect's centre. player-approaches-a-frozen-zombie
    // stops every zombie each frame and moves the player 30 units west every CHECK_FRAMES until
    // its x is 600 or less.
    const StallCase cases[] = {
        {"walled-in",
         [](SvgLevel& level)
         {
             box(level, 50, 50, 200);
             level.rect(125, 125, 50, 50, "zombie_spawn");
             level.rect(675, 375, 50, 50, "player_spawn");
         },
         idle, "1 walker", 1, 1, "stall round 1 frame 3600 zombie 1 at (150, 150) kind walker"},
        {"in-the-open",
         [](SvgLevel& level)
         {
             level.rect(125, 125, 50, 50, "zombie_spawn");
             level.rect(675, 375, 50, 50, "player_spawn");
         },
         idle, "1 walker", 0, 0, nullptr},
        // The player walking up to a zombie that cannot move is no progress of the zombie's.
        {"player-approaches-a-frozen-zombie",
         [](SvgLevel& level)
         {
             level.rect(100, 375, 50, 50, "zombie_spawn");
             level.rect(2300, 375, 50, 50, "player_spawn");
         },
         [](GameHarness&, std::int64_t frame)
         {
             const WorldView view = WorldView::capture();
             for (Zombie* zombie : view.zombies)
                 zombie->setSpeed(0.0f);
             // A step of a cell and more each second, stopping well out of the zombie's reach.
             const float step = 30.0f;
             const float closest = 600.0f;
             if (view.player && frame % StallMeter::CHECK_FRAMES == 0 && view.player->getPosition().x > closest)
             {
                 const sf::Vector2f at = view.player->getPosition();
                 view.player->setPosition(at.x - step, at.y);
             }
         },
         "1 walker", 1, 1, "zombie 1 at (126, 400) kind walker"},
        // A zombie beating on boards the player keeps repairing stays put, and is busy.
        {"boards-repaired-under-its-blows",
         roomWithAWindow, holdRepair,
         "1 walker", 0, 0, nullptr},
        // Those queued behind it wait their turn.
        {"queued-behind-the-one-at-the-boards",
         roomWithAWindow, holdRepair,
         "5 walker", 0, 0, nullptr},
    };
    // Time for the zombie to reach its window, then the meter's minute.
    const std::int64_t frames = StallMeter::STALL_FRAMES + 10 * StallMeter::CHECK_FRAMES;
    // Every case runs the same number of frames. The log goes into each failure message, so a
    // failure shows what the meter printed.
    for (const StallCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        RunTotals totals;
        const std::string log = stallLog(c, frames, totals);
        EXPECT_EQ(totals.stuck, c.zombieStalls) << log;
        EXPECT_EQ(totals.stalls, c.roundStalls) << log;
        if (c.line)
        {
            EXPECT_NE(log.find(c.line), std::string::npos) << log;
        }
    }
}

// The bot fights zombies from open spawns while others are sealed in a box they can never leave: every
// sealed one is reported once its minute is up, while the fight goes on, and no fighting one ever.
TEST(StallMeterTest, BotFightingInTheOpenSeesTheSealedZombies)
{
    // box(level, 275, 125, 200) below leaves an opening from 300 to 500 across and 150 to 350
    // down, exactly this rect. The zombie spawn at (375, 225) lies inside it, and the four other
    // spawns lie outside.
    const sf::FloatRect sealed(300.0f, 150.0f, 200.0f, 200.0f);
    SvgLevel level(1600, 1100);
    level.layer("Main");
    // A fence round the level: the bot dodging off the grid would leave the zombies nowhere to go.
    level.rect(0, 0, 1600, 25, "wall");
    level.rect(0, 1075, 1600, 25, "wall");
    level.rect(0, 25, 25, 1050, "wall");
    level.rect(1575, 25, 25, 1050, "wall");
    box(level, sealed.left - 25.0f, sealed.top - 25.0f, sealed.width);
    level.rect(375, 225, 50, 50, "zombie_spawn");
    for (const auto& [x, y] : {std::pair{1450, 100}, {1450, 525}, {1450, 950}, {800, 950}})
        level.rect(static_cast<float>(x), static_cast<float>(y), 50, 50, "zombie_spawn");
    level.rect(775, 525, 50, 50, "player_spawn");
    level.rect(875, 525, 50, 50, "weapon_pickup: type=smg");
    // A zombie every 2 s; the round cannot end while sealed zombies live.
    const std::int64_t count = 30;
    level.layer("Control").text("zombie_spawn_rules: round 1 = " + std::to_string(count) + " walker");
    // 30 zombies, one every 2 seconds at 60 frames a second, gives 3600 frames of spawning. The
    // meter's minute and ten checks are added to that.
    const std::int64_t spawning = 2 * count * 60;
    const std::int64_t frames = spawning + StallMeter::STALL_FRAMES + 10 * StallMeter::CHECK_FRAMES;

    GameHarness harness(BOT_SEED);
    harness.startGame(level.write("stall-sealed.svg"), false);
    Bot bot;
    std::ostringstream out;
    RunLog log(out);
    std::int64_t lastKill = 0;
    for (std::int64_t frame = 0; frame < frames; ++frame)
    {
        harness.send(bot.eventsFor(frame));
        harness.frame();
        // Kills are read before and after afterFrame, so lastKill is the frame in which the log
        // last counted a kill.
        const std::int64_t kills = log.getTotals().kills;
        log.afterFrame(frame);
        if (log.getTotals().kills > kills)
            lastKill = frame;
    }

    // Counts the zombies still alive in the sealed rect when the run ends.
    std::int64_t sealedAlive = 0;
    for (const Zombie* zombie : WorldView::capture().zombies)
        sealedAlive += sealed.contains(zombie->getPosition()) ? 1 : 0;
    const RunTotals& totals = log.getTotals();
    ASSERT_GE(sealedAlive, 2) << out.str();
    EXPECT_EQ(totals.deaths, 0) << out.str();
    // Every zombie spawned was either killed or is sealed in, and every sealed one was reported
    // once.
    EXPECT_EQ(totals.kills + sealedAlive, count) << out.str();
    EXPECT_EQ(totals.stuck, sealedAlive) << out.str();
    // The round too, once the sealed zombies were the last.
    EXPECT_EQ(totals.stalls, 1) << out.str();
    long long firstStall = frames;
    for (const std::string& line : log.getLines())
    {
        long long frame = 0;
        int x = 0;
        int y = 0;
        // %*d skips the zombie number, so a stall line must give the frame and both coordinates
        // for all 3 conversions to succeed. Round stall lines and other lines are skipped.
        if (std::sscanf(line.c_str(), "stall round 1 frame %lld zombie %*d at (%d, %d) kind", &frame, &x, &y) != 3)
            continue;
        firstStall = std::min(firstStall, frame);
        // Each reported zombie must be inside the sealed rect.
        EXPECT_TRUE(sealed.contains(static_cast<float>(x), static_cast<float>(y))) << line;
    }
    // Seen while the fight went on, not only once every other zombie was dead.
    EXPECT_LT(firstStall, lastKill) << out.str();
}
