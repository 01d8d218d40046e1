/*
 * Holds the level file in a function-local static, created on first use with LEVEL_FILE, which
 * every accessor reaches through stored().
 */
#include "game/level/CurrentLevel.hpp"

#include "game/level/LevelLoader.hpp"

const std::string& CurrentLevel::file() { return stored(); }

void CurrentLevel::set(const std::string& levelFile) { stored() = levelFile; }

void CurrentLevel::reset() { stored() = LEVEL_FILE; }

std::string& CurrentLevel::stored()
{
    static std::string levelFile = LEVEL_FILE;
    return levelFile;
}
