/*
 * Picks the level to play: --level first, then the settings' level when it is a regular file, else
 * LEVEL_FILE with one warning.
 */
#include "app/LevelChoice.hpp"

#include "game/level/LevelLoader.hpp"
#include "prefs/PrefsFile.hpp"

#include <filesystem>

std::string LevelChoice::choose(const GameOptions& options, const Settings& settings)
{
    if (options.levelFile)
        return *options.levelFile;
    if (settings.level.empty())
        return LEVEL_FILE;
    // The error_code overload keeps a filesystem failure from throwing; it counts as the file
    // being absent.
    std::error_code error;
    if (std::filesystem::is_regular_file(settings.level, error))
        return settings.level;
    PrefsFile::warn("the level file " + settings.level + " chosen in the settings is not there; playing " +
                    LEVEL_FILE);
    return LEVEL_FILE;
}
