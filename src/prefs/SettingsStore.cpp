#include "prefs/SettingsStore.hpp"

#include "prefs/SettingsToml.hpp"

#include <exception>

void SettingsStore::setPath(const std::string& path)
{
    path_ = path;
    if (file_)
        file_ = std::make_unique<PrefsFile>(path_, "settings");
}

void SettingsStore::load()
{
    file_ = std::make_unique<PrefsFile>(path_, "settings");
    settings_ = file_->load(&SettingsToml::read);
}

void SettingsStore::update(const Settings& settings)
{
    updateUnsaved(settings);
    saveChanges();
}

void SettingsStore::updateUnsaved(const Settings& settings)
{
    const Settings tidy = SettingsToml::tidied(settings);
    if (tidy == settings_)
        return;
    settings_ = tidy;
    unsaved_ = true;
}

void SettingsStore::saveChanges()
{
    if (!unsaved_)
        return;
    unsaved_ = false;
    if (file_)
        save();
}

void SettingsStore::save()
{
    // Play goes on whatever happens here.
    try
    {
        const std::string text = SettingsToml::write(settings_);
        // A value TOML cannot hold (a level path that is not UTF-8) would leave a file the next start sets aside.
        const TomlReading<Settings> check = SettingsToml::read(text);
        if (!check.error.empty() || !check.badKeys.empty() || check.value != settings_)
            return file_->warnUnsavable();
        file_->save(text);
    }
    catch (const std::exception&)
    {
        file_->warnUnsavable();
    }
}
