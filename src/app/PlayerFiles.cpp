#include "app/PlayerFiles.hpp"

#include "core/Gettext.hpp"
#include "app/CheckerProgram.hpp"
#include "menus/LevelCatalogue.hpp"
#include "prefs/PrefsFile.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"

PlayerFiles PlayerFiles::load(const XdgPaths& paths)
{
    PlayerFiles files = inMemory();
    const std::string settingsFile = paths.settingsFile();
    const std::string recordsFile = paths.recordsFile();
    if (settingsFile.empty() || recordsFile.empty())
    {
        PrefsFile::warn(_("no home folder found (HOME is unset and the user has none); settings and records are not "
                          "saved"));
        return files;
    }
    LevelCatalogue::setPlayerFolders(paths.playerMapsFolder(), paths.pictureCacheFolder(),
                                     CheckerProgram::drawPicture);
    files.settings.setPath(settingsFile);
    files.settings.load();
    files.records.setPath(recordsFile);
    files.records.load();
    return files;
}

PlayerFiles PlayerFiles::inMemory()
{
    // The stores stay reachable as the game's one copy for what main does not make (the scenes' menus,
    // effects and records of each game).
    return PlayerFiles{*SettingsStore::instance(), *RecordsStore::instance()};
}
