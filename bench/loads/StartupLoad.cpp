#include "StartupLoad.hpp"

#include "ChildProcess.hpp"
#include "FrameSamples.hpp"

#include "core/Application.hpp"
#include "game/level/CurrentLevel.hpp"
#include "scenes/TestScene.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int RUNS = 9;
constexpr int UNTIMED_RUNS = 1;
constexpr const char* FIRST_FRAME = "first-frame";
constexpr double FIRST_FRAME_TIMEOUT = 60.0;
constexpr int SLOW_START_MS = 300;

struct Timings
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

/// The child's own CPU time when it presented its first frame, from its report line.
double reportedCpuMs(const std::string& output)
{
    const std::size_t at = output.find(FIRST_FRAME);
    return at == std::string::npos ? 0.0 : std::atof(output.c_str() + at + std::string(FIRST_FRAME).size());
}

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// One start: false when no first frame came. The report comes in one write, so its line is whole.
bool timeFirstFrame(const char* self, const std::vector<std::string>& arguments, Timings& timings, bool kept)
{
    const auto started = std::chrono::steady_clock::now();
    ChildProcess child(self, arguments);
    if (!child.waitForOutput(FIRST_FRAME, FIRST_FRAME_TIMEOUT))
    {
        std::fprintf(stderr, "FAIL start-up: %s presented no frame (%s)\n", arguments.front().c_str(),
                     child.describeEnd().c_str());
        return false;
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (kept)
    {
        timings.wall.push_back(wall);
        timings.cpu.push_back(reportedCpuMs(child.output()));
    }
    // Left to close its window itself: the next start must not meet a window half torn down.
    child.waitForExit(FIRST_FRAME_TIMEOUT);
    return true;
}

void printRow(const char* label, const Timings& timings)
{
    std::printf("start-up to first presented frame, %-11s | median %6.1f ms | min %6.1f ms | max %6.1f ms | "
                "CPU median %6.1f ms\n",
                label, FrameSamples::percentile(timings.wall, 0.5),
                *std::min_element(timings.wall.begin(), timings.wall.end()),
                *std::max_element(timings.wall.begin(), timings.wall.end()),
                FrameSamples::percentile(timings.cpu, 0.5));
}

void reportFirstFrame()
{
    std::printf("%s %.3f\n", FIRST_FRAME, processCpuMs());
    std::fflush(stdout);
}
} // namespace

StartupLoad::StartupLoad(const char* self, bool slowStart, std::string level)
    : self_(self), slowStart_(slowStart), level_(std::move(level))
{
}

bool StartupLoad::run()
{
    const std::vector<std::string> gameArguments = {GAME_CHILD, std::to_string(slowStart_ ? SLOW_START_MS : 0), level_};
    const std::vector<std::string> bareArguments = {BARE_WINDOW_CHILD};
    Timings game;
    Timings bare;
    for (int run = 0; run < UNTIMED_RUNS + RUNS; ++run)
    {
        const bool kept = run >= UNTIMED_RUNS;
        if (!timeFirstFrame(self_, gameArguments, game, kept) || !timeFirstFrame(self_, bareArguments, bare, kept))
            return false;
    }
    printRow("game", game);
    printRow("bare window", bare);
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
    const int delayMs = argc > 0 ? std::atoi(argv[0]) : 0;
    if (delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    if (argc > 1 && argv[1][0] != '\0')
        CurrentLevel::set(argv[1]);
    Application application(0, nullptr);
    application.init(std::make_unique<Scenes::Test::TestScene>());
    application.runFrame();
    reportFirstFrame();
    application.shutdown();
    return 0;
}

int StartupLoad::bareWindowChild()
{
    sf::RenderWindow window(sf::VideoMode(800, 600, 32), "Rotmarch", sf::Style::Resize | sf::Style::Close,
                            sf::ContextSettings(24, 8, 0));
    window.clear();
    window.display();
    reportFirstFrame();
    return 0;
}
