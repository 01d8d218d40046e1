/*
 * Times the level's drawing in a real 800 by 600 window, with the test scene set up through
 * initHeadless. drawFrame clears, applies the camera, draws, flushes the sprites and presents, as
 * a game frame does. run spawns the requested zombies and moves them into a grid around each of
 * five camera centres. For each centre it prints the mean and 99th percentile wall time and the
 * last frame's draw calls. scan draws the level at camera centres on a 50-unit grid, first with
 * both drawing savings off and then on, and prints the five costliest by CPU time.
 */
#include "DrawLoad.hpp"

#include "BenchScene.hpp"
#include "FrameSamples.hpp"

#include "actors/Floor.hpp"
#include "actors/Zombie.hpp"
#include "core/Application.hpp"
#include "core/Camera.hpp"
#include "core/Random.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/SceneManager.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "scenes/TestScene.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Frames timed at each camera position in run.
constexpr int FRAMES = 60;
constexpr int ZOMBIES_PER_ROW = 20;
/// The scanned camera centres: every view whose edges stay within the shipped level's 2000 by 1500.
constexpr float SCAN_FIRST_X = 400.0f, SCAN_LAST_X = 1600.0f, SCAN_FIRST_Y = 300.0f, SCAN_LAST_Y = 1200.0f;
// 400 to 1600 and 300 to 1200 in steps of 50 give 25 by 19, which is 475 positions, each drawn 9
// times per pass.
constexpr float SCAN_STEP = 50.0f;
/// Each position's cost is its cheapest frame of these, the one least disturbed by other work.
constexpr int SCAN_FRAMES = 9;
constexpr std::size_t SCAN_SHOWN = 5;

/// CPU time of the whole process, the renderer's threads included: unlike the wall clock it does not
/// count the time other programs on a busy machine take.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Wall time of one frame, presenting included.
double drawFrame(Scene& scene)
{
    using SteadyClock = std::chrono::steady_clock;
    const auto started = SteadyClock::now();
    RenderWindowUser* window = RenderWindowUser::instance();
    window->clear();
    window->applyCamera();
    scene.draw();
    window->flushSprites();
    window->display();
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count();
}
} // namespace

DrawLoad::DrawLoad(int zombies) : zombies_(zombies) {}

void DrawLoad::run()
{
    // Fixed seed, so every run spawns the zombies alike.
    seedRandomForTests(7);
    RenderWindowUser::instance()->openWindow(800, 600, 32, "Rotmarch bench");
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    auto* scene = owned.get();
    application.initHeadless(std::move(owned));
    const BenchScene parts = BenchScene::of(*scene);
    // Leaves room for the bench's zombies on top of MAX_ALIVE_ZOMBIES.
    parts.director->setMaxAlive(zombies_ + MAX_ALIVE_ZOMBIES);
    for (int i = 0; i < zombies_; ++i)
        parts.spawnPoints[static_cast<std::size_t>(i) % parts.spawnPoints.size()]->spawn("walker", 1.0f);
    // The one update before drawing; after it the zombies are only moved by hand.
    scene->update();
    const sf::Vector2f positions[] = {{575, 975}, {1000, 750}, {400, 300}, {1600, 1200}, {1900, 100}};
    Camera* camera = Camera::instance();
    for (const sf::Vector2f& at : positions)
    {
        // Brings the zombies into view so that they are drawn.
        for (std::size_t i = 0, n = 0; i < scene->getObjectCount(); ++i)
            if (auto* zombie = dynamic_cast<Zombie*>(scene->getObject(i)))
            {
                // Zombie n goes to column n mod 20 and row n / 20, starting 350 left of and 250
                // above the centre. With 50 zombies, the last (n 49) lands at (at.x - 35, at.y -
                // 150).
                zombie->setPosition(at.x - 350.0f + static_cast<float>(n % ZOMBIES_PER_ROW) * 35.0f,
                                    at.y - 250.0f + static_cast<float>(n / ZOMBIES_PER_ROW) * 50.0f);
                ++n;
            }
        std::vector<double> times;
        for (int frame = 0; frame < FRAMES; ++frame)
        {
            camera->setCenter(at);
            times.push_back(drawFrame(*scene));
        }
        // The draw calls of the last of the 60 frames only.
        const unsigned calls = RenderWindowUser::getLastFrameDrawCalls();
        std::printf("draw %4d zombies at (%6.0f,%6.0f) | %6.3f ms/frame p99 %6.3f | %u draw calls/frame\n",
                    zombies_, at.x, at.y, FrameSamples::mean(times), FrameSamples::percentile(times, 0.99),
                    calls);
    }
    SceneManager::instance()->popAll();
    RenderWindowUser::instance()->closeWindow();
}

void DrawLoad::scan()
{
    seedRandomForTests(7);
    RenderWindowUser::instance()->openWindow(800, 600, 32, "Rotmarch bench");
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    auto* scene = owned.get();
    application.initHeadless(std::move(owned));
    Camera* camera = Camera::instance();
    // First pass with both savings off, second with them on; the second pass leaves them on.
    for (const bool saving : {false, true})
    {
        Floor::setSkippingHiddenTiles(saving);
        RenderWindowUser::setOpaqueUnblended(saving);
        std::vector<std::pair<double, sf::Vector2f>> costs;
        for (float y = SCAN_FIRST_Y; y <= SCAN_LAST_Y; y += SCAN_STEP)
            for (float x = SCAN_FIRST_X; x <= SCAN_LAST_X; x += SCAN_STEP)
            {
                camera->setCenter(x, y);
                // Keeps the smallest of the 9 frames; the 1e9 start makes the first frame always
                // replace it.
                double fastest = 1e9;
                for (int frame = 0; frame < SCAN_FRAMES; ++frame)
                {
                    const double before = processCpuMs();
                    drawFrame(*scene);
                    fastest = std::min(fastest, processCpuMs() - before);
                }
                costs.push_back({fastest, {x, y}});
            }
        // Costliest first.
        std::sort(costs.begin(), costs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::printf("costliest camera positions (CPU ms per frame), %s:",
                    saving ? "as drawn now" : "drawn as before (hidden floor tiles drawn, opaque tiles blended)");
        for (std::size_t i = 0; i < SCAN_SHOWN && i < costs.size(); ++i)
            std::printf(" (%.0f, %.0f) %.2f ms", costs[i].second.x, costs[i].second.y, costs[i].first);
        std::printf("\n");
        std::fflush(stdout);
    }
    SceneManager::instance()->popAll();
    RenderWindowUser::instance()->closeWindow();
}
