/*
 * Times how long the game takes from process start to its first presented frame, against a bare
 * SFML window, by starting this executable again as child processes in each role. run makes a
 * scratch folder for the player files, then starts one game child and one bare-window child per
 * turn, keeping the timings of every turn but the first. Each child prints a "first-frame" line
 * with its own CPU time once its frame is presented. The parent's wall clock stops when that line
 * arrives, and the medians of the two kinds are compared at the end. gameChild and bareWindowChild
 * are what the children run.
 */
#include "StartupLoad.hpp"

#include "ChildProcess.hpp"
#include "FrameSamples.hpp"

#include "app/CommandLine.hpp"
#include "app/LevelChoice.hpp"
#include "app/PlayerFiles.hpp"
#include "audio/AudioPlayer.hpp"
#include "core/Application.hpp"
#include "core/ErrorExit.hpp"
#include "core/SoundEvents.hpp"
#include "game/level/CurrentLevel.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/DisplayController.hpp"
#include "scenes/GameData.hpp"
#include "scenes/GameSession.hpp"
#include "scenes/TestScene.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Timed turns per kind of child; with the untimed turn, the loop in run starts ten of each.
constexpr int RUNS = 9;
constexpr int UNTIMED_RUNS = 1;
// The marker the children print and the parent waits for; the CPU figure follows it on the same
// line.
constexpr const char* FIRST_FRAME = "first-frame";
// The limit handed to ChildProcess for both the first frame and the exit; a child that passes it
// fails the run.
constexpr double FIRST_FRAME_TIMEOUT = 60.0;
// The slow-start child sleeps this long before anything else, so its wall time grows by about this
// much.
constexpr int SLOW_START_MS = 300;
constexpr int FAILING_STATUS = 3;

// For one kind of child, a wall time and a CPU time per kept turn, in turn order, both in
// milliseconds.
struct Timings
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

/// The child's own CPU time when it presented its first frame, from its report line.
double reportedCpuMs(const std::string& output)
{
    // atof skips the space after the marker, so "first-frame 183.250" yields 183.25; with no
    // marker the CPU figure is 0.
    const std::size_t at = output.find(FIRST_FRAME);
    return at == std::string::npos ? 0.0 : std::atof(output.c_str() + at + std::string(FIRST_FRAME).size());
}

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds and nanoseconds to milliseconds: 1 s and 500,000,000 ns give 1500.0.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// One start: false when no first frame came. The report comes in one write, so its line is whole.
bool timeFirstFrame(const char* self, const std::vector<std::string>& arguments, Timings& timings, bool kept)
{
    // The clock starts before the child is created, so process creation and the executable's own
    // loading count toward the wall time.
    const auto started = std::chrono::steady_clock::now();
    ChildProcess child(self, arguments);
    if (!child.waitForOutput(FIRST_FRAME, FIRST_FRAME_TIMEOUT))
    {
        std::fprintf(stderr, "FAIL start-up: %s presented no frame (%s)\n", arguments.front().c_str(),
                     child.describeEnd().c_str());
        return false;
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // The untimed first turn must still present a frame and exit cleanly; only its numbers are
    // dropped.
    if (kept)
    {
        timings.wall.push_back(wall);
        timings.cpu.push_back(reportedCpuMs(child.output()));
    }
    // Left to close its window itself: the next start must not meet a window half torn down.
    if (!child.waitForExit(FIRST_FRAME_TIMEOUT) || child.exitStatus() != 0)
    {
        // A negative status is taken as a child that never ended, so the message tells a timeout
        // apart from a nonzero status.
        std::fprintf(stderr, "FAIL start-up: %s did not end with status 0 (%s)\n", arguments.front().c_str(),
                     child.exitStatus() >= 0 ? ("status " + std::to_string(child.exitStatus())).c_str()
                                             : "it did not end by itself");
        return false;
    }
    return true;
}

void printRow(const char* label, const Timings& timings)
{
    // Reached only after every turn succeeded, so each vector holds RUNS values and min_element
    // and max_element never see an empty range.
    std::printf("start-up to first presented frame, %-11s | median %6.1f ms | min %6.1f ms | max %6.1f ms | "
                "CPU median %6.1f ms\n",
                label, FrameSamples::percentile(timings.wall, 0.5),
                *std::min_element(timings.wall.begin(), timings.wall.end()),
                *std::max_element(timings.wall.begin(), timings.wall.end()),
                FrameSamples::percentile(timings.cpu, 0.5));
}

void reportFirstFrame()
{
    // Flushed at once so the parent sees the line without waiting for the buffer to fill; the
    // figure is this process's CPU time, not its wall time.
    std::printf("%s %.3f\n", FIRST_FRAME, processCpuMs());
    std::fflush(stdout);
}
} // namespace

StartupLoad::StartupLoad(const char* self, bool slowStart, bool failingChild, std::string level)
    : self_(self), slowStart_(slowStart), failingChild_(failingChild), level_(std::move(level))
{
}

StartupLoad::~StartupLoad()
{
    // scratch_ is empty when run made no folder, and then nothing is removed; errors while
    // removing are dropped.
    std::error_code ignored;
    if (!scratch_.empty())
        std::filesystem::remove_all(scratch_, ignored);
}

bool StartupLoad::run()
{
    // The children read and may write the player's settings and records: a folder of their own, not the
    // player's.
    char scratch[] = "/tmp/rotmarch-startup-XXXXXX";
    // mkdtemp replaces the six X's in place with a unique name and creates the folder.
    if (!mkdtemp(scratch))
    {
        std::fprintf(stderr, "FAIL start-up: no scratch folder for the player files\n");
        return false;
    }
    scratch_ = scratch;
    // Set, overwriting, before any child starts, so the children's settings and records go under
    // the scratch folder.
    setenv("XDG_CONFIG_HOME", (scratch_ + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch_ + "/share").c_str(), 1);
    // The game child's arguments after its mode, as gameChild reads them: delay in ms, level file
    // and exit status; with both faults on, "300", the level, "3".
    const std::vector<std::string> gameArguments = {GAME_CHILD,
                                                    std::to_string(slowStart_ ? SLOW_START_MS : 0), level_,
                                                    std::to_string(failingChild_ ? FAILING_STATUS : 0)};
    const std::vector<std::string> bareArguments = {BARE_WINDOW_CHILD};
    Timings game;
    Timings bare;
    // Game, then bare window, in each turn, so a slow spell on the machine lands on both kinds;
    // turn 0 runs but is not kept.
    for (int run = 0; run < UNTIMED_RUNS + RUNS; ++run)
    {
        const bool kept = run >= UNTIMED_RUNS;
        // The first failing child ends the run at once, and no row is printed.
        if (!timeFirstFrame(self_, gameArguments, game, kept) || !timeFirstFrame(self_, bareArguments, bare, kept))
            return false;
    }
    printRow("game", game);
    printRow("bare window", bare);
    // Median over median: 260 ms against 200 ms gives 1.30, which passes, since only a ratio above
    // TARGET_RATIO fails.
    const double ratio = FrameSamples::percentile(game.wall, 0.5) / FrameSamples::percentile(bare.wall, 0.5);
    std::printf("start-up ratio, medians of %d taking turns: %.2f (target %.2f)\n", RUNS, ratio, TARGET_RATIO);
    std::fflush(stdout);
    if (ratio > TARGET_RATIO)
    {
        std::fprintf(stderr, "FAIL start-up: the game takes %.2f times the bare window's time, above %.2f\n", ratio,
                     TARGET_RATIO);
        return false;
    }
    return true;
}

int StartupLoad::gameChild(int argc, char** argv)
{
    // argv here starts at the delay, the mode argument already gone; a missing or non-numeric
    // delay reads as 0 and no sleep happens.
    const int delayMs = argc > 0 ? std::atoi(argv[0]) : 0;
    if (delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    std::vector<std::string> arguments;
    // An empty level argument adds no --level option, leaving the choice of level to LevelChoice
    // as for a plain start.
    if (argc > 1 && argv[1][0] != '\0')
        arguments.insert(arguments.end(), {"--level", argv[1]});
    const int status = runReportingErrors(
        [&]
        {
            // As the game's main starts, up to its first frame.
            const GameOptions options = CommandLine::parse(arguments);
            GameData::locate();
            const PlayerFiles files = PlayerFiles::load();
            CurrentLevel::set(LevelChoice::choose(options, files.settings.settings()));
            GameSession session;
            Application application(0, nullptr);
            DisplayController display(files.settings, options.fullscreen);
            application.addFrameHook(&display);
            AudioPlayer audio;
            SoundEvents::instance()->setSink(&audio);
            application.init(std::make_unique<Scenes::Test::TestScene>(&session));
            // One frame only: the marker follows it and shutdown comes after, so tearing down is
            // outside the wall time the parent measures.
            application.runFrame();
            reportFirstFrame();
            application.shutdown();
        });
    // A nonzero status from the run wins; otherwise the third argument, "3" under the
    // failing-child fault, is the exit status.
    return status != 0 ? status : (argc > 2 ? std::atoi(argv[2]) : 0);
}

int StartupLoad::bareWindowChild()
{
    // 800×600 at 32 bits, depth 24, stencil 8, no antialiasing: one cleared frame at these
    // settings is the floor the game is judged against.
    sf::RenderWindow window(sf::VideoMode(800, 600, 32), "Rotmarch", sf::Style::Resize | sf::Style::Close,
                            sf::ContextSettings(24, 8, 0));
    window.clear();
    window.display();
    // The window is still open when the line is printed; it closes as the function returns.
    reportFirstFrame();
    return 0;
}
