#include "BenchScene.hpp"

#include "core/SceneManager.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "menus/PauseMenu.hpp"
#include "objects/Scene.hpp"
#include "scenes/TestScene.hpp"

BenchScene BenchScene::of(Scene& scene)
{
    BenchScene found;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
    {
        if (auto* point = dynamic_cast<ZombieSpawnPoint*>(scene.getObject(i)))
            found.spawnPoints.push_back(point);
        if (auto* director = dynamic_cast<ZombieSpawnController*>(scene.getObject(i)))
            found.director = director;
    }
    return found;
}

bool BenchScene::paused(const Scene& scene)
{
    const auto* game = dynamic_cast<const Scenes::Test::TestScene*>(&scene);
    const PauseMenu* menu = game ? game->getPauseMenu() : nullptr;
    return !game || SceneManager::instance()->top() != game || (menu && menu->isPaused());
}

sf::Event BenchScene::escapePressed()
{
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    event.key = {sf::Keyboard::Escape, false, false, false, false};
    return event;
}
