#include "StartupLoad.hpp"

#include "FrameSamples.hpp"

#include "core/Application.hpp"
#include "game/level/CurrentLevel.hpp"
#include "scenes/TestScene.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
constexpr int RUNS = 9;
constexpr const char* FIRST_FRAME = "first-frame";

std::vector<double> timeFirstFrames(const char* self, const char* childOption, const std::string& level)
{
    using SteadyClock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int run = 0; run < RUNS; ++run)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return times;
        const auto started = SteadyClock::now();
        const pid_t child = fork();
        if (child == 0)
        {
            dup2(pipeEnds[1], 1);
            execl(self, self, childOption, level.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        char buffer[256];
        std::string seen;
        ssize_t got;
        while (seen.find(FIRST_FRAME) == std::string::npos &&
               (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            seen.append(buffer, static_cast<std::size_t>(got));
        times.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count());
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
    }
    return times;
}
} // namespace

StartupLoad::StartupLoad(const char* self, std::string level) : self_(self), level_(std::move(level)) {}

void StartupLoad::run()
{
    for (const auto& [label, option] :
         {std::pair{"game", GAME_CHILD}, std::pair{"bare window", BARE_WINDOW_CHILD}})
    {
        const std::vector<double> times = timeFirstFrames(self_, option, level_);
        if (times.empty())
            return;
        std::printf(
            "start-up to first presented frame, %-11s | median %6.1f ms | min %6.1f ms | max %6.1f ms\n",
            label, FrameSamples::percentile(times, 0.5), *std::min_element(times.begin(), times.end()),
            *std::max_element(times.begin(), times.end()));
    }
}

int StartupLoad::gameChild(const std::string& level)
{
    if (!level.empty())
        CurrentLevel::set(level);
    Application application(0, nullptr);
    application.init(std::make_unique<Scenes::Test::TestScene>());
    application.runFrame();
    std::printf("%s\n", FIRST_FRAME);
    std::fflush(stdout);
    application.shutdown();
    return 0;
}

int StartupLoad::bareWindowChild()
{
    sf::RenderWindow window(sf::VideoMode(800, 600, 32), "Rotmarch", sf::Style::Resize | sf::Style::Close,
                            sf::ContextSettings(24, 8, 0));
    window.clear();
    window.display();
    std::printf("%s\n", FIRST_FRAME);
    std::fflush(stdout);
    return 0;
}
