#pragma once

#include "core/Difficulty.hpp"

/// What a difficulty multiplies in the data. Normal is exactly 1 everywhere, so the data plays as written.
struct DifficultyScale
{
    float zombieHealth = 1.0f;
    float zombieSpeed = 1.0f;
    /// The blow a zombie deals the player.
    float zombieDamage = 1.0f;
    /// Time between spawns: above 1 lets zombies in more slowly.
    float spawnInterval = 1.0f;
    /// Chance of anything a zombie drops.
    float dropChance = 1.0f;

    static DifficultyScale of(Difficulty difficulty);

    /// The difficulty new game scenes play (every restart too); Normal until set.
    static Difficulty current();
    static void setCurrent(Difficulty difficulty);
    /// The scale of the current difficulty.
    static DifficultyScale inPlay() { return of(current()); }
};
