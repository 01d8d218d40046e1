#include "app/LevelChoice.hpp"

#include "core/DataFolder.hpp"
#include "game/level/LevelLoader.hpp"
#include "prefs/PrefsFile.hpp"

#include <filesystem>

std::string LevelChoice::choose(const GameOptions& options, const Settings& settings)
{
    if (options.levelFile)
        return *options.levelFile;
    if (settings.level.empty())
        return LEVEL_FILE;
    std::error_code error;
    // The level menu keeps a data name ("data/maps/farm.svg"), which reads from the data folder wherever the
    // game starts.
    if (std::filesystem::is_regular_file(DataFolder::instance()->resolve(settings.level), error))
        return settings.level;
    PrefsFile::warn("the level file " + settings.level + " chosen in the settings is not there; playing " +
                    LEVEL_FILE);
    return LEVEL_FILE;
}
