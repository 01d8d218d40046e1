#include "DrawLoad.hpp"

#include "BenchScene.hpp"
#include "FrameSamples.hpp"

#include "actors/Zombie.hpp"
#include "core/Application.hpp"
#include "core/Camera.hpp"
#include "core/Random.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/SceneManager.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "scenes/TestScene.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int FRAMES = 60;
constexpr int ZOMBIES_PER_ROW = 20;
} // namespace

DrawLoad::DrawLoad(int zombies) : zombies_(zombies) {}

void DrawLoad::run()
{
    using SteadyClock = std::chrono::steady_clock;
    seedRandomForTests(7);
    RenderWindowUser::instance()->openWindow(800, 600, 32, "Rotmarch bench");
    Application application(0, nullptr);
    auto owned = std::make_unique<Scenes::Test::TestScene>();
    auto* scene = owned.get();
    application.initHeadless(std::move(owned));
    const BenchScene parts = BenchScene::of(*scene);
    parts.director->setMaxAlive(zombies_ + MAX_ALIVE_ZOMBIES);
    for (int i = 0; i < zombies_; ++i)
        parts.spawnPoints[static_cast<std::size_t>(i) % parts.spawnPoints.size()]->spawn("walker", 1.0f);
    scene->update();
    const sf::Vector2f positions[] = {{575, 975}, {1000, 750}, {400, 300}, {1600, 1200}, {1900, 100}};
    Camera* camera = Camera::instance();
    for (const sf::Vector2f& at : positions)
    {
        // Brings the zombies into view so that they are drawn.
        for (std::size_t i = 0, n = 0; i < scene->getObjectCount(); ++i)
            if (auto* zombie = dynamic_cast<Zombie*>(scene->getObject(i)))
            {
                zombie->setPosition(at.x - 350.0f + static_cast<float>(n % ZOMBIES_PER_ROW) * 35.0f,
                                    at.y - 250.0f + static_cast<float>(n / ZOMBIES_PER_ROW) * 50.0f);
                ++n;
            }
        std::vector<double> times;
        unsigned calls = 0;
        for (int frame = 0; frame < FRAMES; ++frame)
        {
            camera->setCenter(at);
            const auto started = SteadyClock::now();
            RenderWindowUser* window = RenderWindowUser::instance();
            window->clear();
            window->applyCamera();
            scene->draw();
            window->flushSprites();
            calls = RenderWindowUser::getDrawCalls();
            window->display();
            times.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count());
        }
        std::printf("draw %4d zombies at (%6.0f,%6.0f) | %6.3f ms/frame p99 %6.3f | %u draw calls/frame\n",
                    zombies_, at.x, at.y, FrameSamples::mean(times), FrameSamples::percentile(times, 0.99),
                    calls);
    }
    SceneManager::instance()->popAll();
    RenderWindowUser::instance()->closeWindow();
}
