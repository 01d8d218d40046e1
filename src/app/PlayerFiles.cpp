#include "app/PlayerFiles.hpp"

#include "core/Gettext.hpp"
#include "prefs/PrefsFile.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"

void PlayerFiles::load(const XdgPaths& paths)
{
    const std::string settingsFile = paths.settingsFile();
    const std::string recordsFile = paths.recordsFile();
    if (settingsFile.empty() || recordsFile.empty())
    {
        PrefsFile::warn(_("no home folder found (HOME is unset and the user has none); settings and records are not "
                          "saved"));
        return;
    }
    SettingsStore::instance()->setPath(settingsFile);
    SettingsStore::instance()->load();
    RecordsStore::instance()->setPath(recordsFile);
    RecordsStore::instance()->load();
}
