#pragma once

#include <SFML/Window/Event.hpp>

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
    /// True while the game scene is not the one playing: under another scene, or held by its pause menu.
    static bool paused(const Scene& scene);
    /// What pauses a game: the planted faults press it.
    static sf::Event escapePressed();
};
