#include "game/data/DifficultyScale.hpp"

namespace
{
Difficulty& stored()
{
    static Difficulty difficulty = Difficulty::NORMAL;
    return difficulty;
}
} // namespace

DifficultyScale DifficultyScale::of(Difficulty difficulty)
{
    DifficultyScale scale;
    switch (difficulty)
    {
    case Difficulty::EASY:
        // A new player's first games: zombies that fold sooner, come slower and wound less, with more
        // time between them to look around and learn the windows.
        scale.zombieHealth = 0.8f;
        scale.zombieSpeed = 0.85f;
        scale.zombieDamage = 0.7f;
        scale.spawnInterval = 1.35f;
        scale.dropChance = 1.5f;
        break;
    case Difficulty::HARD:
        // For those who master Normal: a clip less forgiving and zombies a step quicker, but never faster
        // than the player walks.
        scale.zombieHealth = 1.25f;
        scale.zombieSpeed = 1.1f;
        scale.zombieDamage = 1.35f;
        scale.spawnInterval = 0.8f;
        scale.dropChance = 0.75f;
        break;
    case Difficulty::NORMAL:
        break;
    }
    return scale;
}

Difficulty DifficultyScale::current() { return stored(); }

void DifficultyScale::setCurrent(Difficulty difficulty) { stored() = difficulty; }
