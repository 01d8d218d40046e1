// Frame update, drawing and start-up of the real game, printed as a table.
//   frame update: the whole scene update with N zombies chasing the player, next to the bare
//                 physics step of the same bodies in the same frames, plus heap allocations;
//   drawing:      the level drawn in a real window from several camera positions;
//   start-up:     process start to the first presented frame (a child process of this one), next to
//                 a bare window of the same settings presenting one cleared frame: the driver's floor.
// `GameBench --startup` measures start-up only.
// Run under a display (xvfb-run) from the repository root.
#include "actors/Player.hpp"
#include "actors/Zombie.hpp"
#include "core/Application.hpp"
#include "core/Camera.hpp"
#include "core/Random.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/SceneManager.hpp"
#include "game/ZombieSpawnController.hpp"
#include "game/ZombieSpawnPoint.hpp"
#include "scenes/TestScene.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
std::atomic<long long> allocations{0};

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()));
    return values[index];
}

double mean(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

/// Puts count zombies at the level's spawn points in turn, strong enough to stay alive.
void placeZombies(Scene* scene, int count)
{
    std::vector<ZombieSpawnPoint*> points;
    ZombieSpawnController* director = nullptr;
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
    {
        if (auto* point = dynamic_cast<ZombieSpawnPoint*>(scene->getObject(i)))
            points.push_back(point);
        if (auto* found = dynamic_cast<ZombieSpawnController*>(scene->getObject(i)))
            director = found;
    }
    // The director keeps to its own round; the bench zombies come on top.
    director->setMaxAlive(count + MAX_ALIVE_ZOMBIES);
    for (int i = 0; i < count; ++i)
        points[static_cast<std::size_t>(i) % points.size()]->spawn("walker", 1.0f);
}

void frameUpdate(int zombies, int frames)
{
    seedRandomForTests(7);
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    auto* scene = owned.get();
    application.initHeadless(std::move(owned));
    placeZombies(scene, zombies);
    // The player stands in the start room and cannot die: the bench measures chasing, not dying.
    std::vector<double> update, step;
    long long allocationsAfterWarmUp = 0;
    int framesAllocating = 0;
    const int warmUp = 120;
    for (int frame = 0; frame < warmUp + frames; ++frame)
    {
        if (Player::currentPlayer)
            Player::currentPlayer->setHealth(1e9f);
        const long long before = allocations.load();
        const auto started = Clock::now();
        scene->update();
        const double elapsed = millisecondsSince(started);
        // Read before the bench's own bookkeeping can allocate.
        const long long allocated = allocations.load() - before;
        if (frame >= warmUp)
        {
            update.push_back(elapsed);
            step.push_back(scene->getLastStepSeconds() * 1000.0);
            allocationsAfterWarmUp += allocated;
            framesAllocating += allocated > 0 ? 1 : 0;
        }
    }
    const double updateMean = mean(update);
    const double stepMean = mean(step);
    std::printf("%6d zombies | update mean %7.3f ms p99 %7.3f ms | bare step mean %7.3f ms | ratio %.2f | "
                "allocations/frame %.2f in %d frames | alive %d\n",
                zombies, updateMean, percentile(update, 0.99), stepMean, updateMean / stepMean,
                static_cast<double>(allocationsAfterWarmUp) / frames, framesAllocating,
                scene->countObjectsOfType(OBJECT_TYPE_ZOMBIE));
    SceneManager::instance()->popAll();
}

void drawing(int zombies)
{
    seedRandomForTests(7);
    RenderWindowUser::instance()->openWindow(800, 600, 32, "Rotmarch bench");
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    auto* scene = owned.get();
    application.initHeadless(std::move(owned));
    placeZombies(scene, zombies);
    scene->update();
    const sf::Vector2f positions[] = {{575, 975}, {1000, 750}, {400, 300}, {1600, 1200}, {1900, 100}};
    Camera* camera = Camera::instance();
    for (const sf::Vector2f& at : positions)
    {
        // Bring the zombies into view so that they are drawn.
        for (std::size_t i = 0, n = 0; i < scene->getObjectCount(); ++i)
            if (auto* zombie = dynamic_cast<Zombie*>(scene->getObject(i)))
            {
                zombie->setPosition(at.x - 350.0f + static_cast<float>(n % 20) * 35.0f,
                                    at.y - 250.0f + static_cast<float>(n / 20) * 50.0f);
                ++n;
            }
        std::vector<double> times;
        unsigned calls = 0;
        for (int frame = 0; frame < 60; ++frame)
        {
            camera->setCenter(at);
            const auto started = Clock::now();
            RenderWindowUser* window = RenderWindowUser::instance();
            window->clear();
            window->applyCamera();
            scene->draw();
            window->flushSprites();
            calls = RenderWindowUser::getDrawCalls();
            window->display();
            times.push_back(millisecondsSince(started));
        }
        std::printf("draw %4d zombies at (%6.0f,%6.0f) | %6.3f ms/frame p99 %6.3f | %u draw calls/frame\n",
                    zombies, at.x, at.y, mean(times), percentile(times, 0.99), calls);
    }
    SceneManager::instance()->popAll();
    RenderWindowUser::instance()->closeWindow();
}

int startupChild()
{
    Application application(0, nullptr);
    application.init();
    application.runFrame();
    std::printf("first-frame\n");
    std::fflush(stdout);
    application.shutdown();
    return 0;
}

int bareWindowChild()
{
    sf::RenderWindow window(sf::VideoMode(800, 600, 32), "Rotmarch", sf::Style::Resize | sf::Style::Close,
                            sf::ContextSettings(24, 8, 0));
    window.clear();
    window.display();
    std::printf("first-frame\n");
    std::fflush(stdout);
    return 0;
}

std::vector<double> timeFirstFrames(const char* self, const char* childOption)
{
    std::vector<double> times;
    for (int run = 0; run < 9; ++run)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return times;
        const auto started = Clock::now();
        const pid_t child = fork();
        if (child == 0)
        {
            dup2(pipeEnds[1], 1);
            execl(self, self, childOption, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        char buffer[256];
        std::string seen;
        ssize_t got;
        while (seen.find("first-frame") == std::string::npos &&
               (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            seen.append(buffer, static_cast<std::size_t>(got));
        times.push_back(millisecondsSince(started));
        close(pipeEnds[0]);
        waitpid(child, nullptr, 0);
    }
    return times;
}

void startup(const char* self)
{
    for (const auto& [label, option] :
         {std::pair{"game", "--startup-child"}, std::pair{"bare window", "--bare-window-child"}})
    {
        std::vector<double> times = timeFirstFrames(self, option);
        if (times.empty())
            return;
        std::printf(
            "start-up to first presented frame, %-11s | median %6.1f ms | min %6.1f ms | max %6.1f ms\n",
            label, percentile(times, 0.5), *std::min_element(times.begin(), times.end()),
            *std::max_element(times.begin(), times.end()));
    }
}
} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0)
        return startupChild();
    if (argc > 1 && std::strcmp(argv[1], "--bare-window-child") == 0)
        return bareWindowChild();
    if (argc > 1 && std::strcmp(argv[1], "--startup") == 0)
    {
        startup(argv[0]);
        return 0;
    }
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    std::printf("== frame update (%d frames after 120 of warm-up)\n", frames);
    for (int zombies : {50, 200, 1000})
        frameUpdate(zombies, frames);
    std::printf("== drawing\n");
    drawing(0);
    drawing(200);
    std::printf("== start-up\n");
    startup(argv[0]);
    return 0;
}
