#include "app/PlayerFiles.hpp"

#include "app/CheckerProgram.hpp"
#include "menus/LevelCatalogue.hpp"
#include "prefs/PrefsFile.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"

void PlayerFiles::load(const XdgPaths& paths)
{
    const std::string settingsFile = paths.settingsFile();
    const std::string recordsFile = paths.recordsFile();
    if (settingsFile.empty() || recordsFile.empty())
    {
        PrefsFile::warn("no home folder found (HOME is unset and the user has none); settings and records are not "
                        "saved");
        return;
    }
    LevelCatalogue::setPlayerFolders(paths.playerMapsFolder(), paths.pictureCacheFolder(),
                                     CheckerProgram::drawPicture);
    SettingsStore::instance()->setPath(settingsFile);
    SettingsStore::instance()->load();
    RecordsStore::instance()->setPath(recordsFile);
    RecordsStore::instance()->load();
}
