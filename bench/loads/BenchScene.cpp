#include "BenchScene.hpp"

#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "objects/Scene.hpp"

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
