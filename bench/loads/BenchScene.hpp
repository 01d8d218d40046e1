#pragma once

#include <vector>

class Scene;
class ZombieSpawnController;
class ZombieSpawnPoint;

/// The game scene's round director and spawn points, found among its objects.
struct BenchScene
{
    ZombieSpawnController* director = nullptr;
    std::vector<ZombieSpawnPoint*> spawnPoints;

    static BenchScene of(Scene& scene);
};
