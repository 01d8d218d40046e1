/*
 * Lists the files that mark the game's data folder and has DataFolder search its standard places
 * for them.
 */
#include "scenes/GameData.hpp"

#include "core/DataFolder.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/level/LevelLoader.hpp"
#include "hud/HudFont.hpp"

const std::vector<std::string>& GameData::requiredFiles()
{
    static const std::vector<std::string> files = {LEVEL_FILE, WEAPONS_FILE, ZOMBIES_FILE, HUD_FONT_FILE};
    return files;
}

void GameData::locate()
{
    DataFolder* folder = DataFolder::instance();
    // Searches only while no folder is located; later calls change nothing.
    if (!folder->isLocated())
        folder->locate(DataFolder::standardPlaces(), requiredFiles());
}
