/*
 * Looks into a running game scene: it finds the round director and spawn points by their types,
 * tells whether the scene is paused, and builds the key event that pauses it.
 */
#include "BenchScene.hpp"

#include "core/SceneManager.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "objects/Scene.hpp"
#include "scenes/TestScene.hpp"

BenchScene BenchScene::of(Scene& scene)
{
    BenchScene found;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
    {
        // Both casts run on each object, so with several directors the last one in the scene's
        // order is kept.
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
    // Paused from the frame of Esc on, though its menu is over it only from the next.
    return !game || SceneManager::instance()->top() != game || game->isPaused();
}

sf::Event BenchScene::escapePressed()
{
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    // Escape with no modifier held.
    event.key = {sf::Keyboard::Escape, false, false, false, false};
    return event;
}
