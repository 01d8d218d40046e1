#pragma once

#include "core/Singleton.hpp"
#include "prefs/PrefsFile.hpp"
#include "prefs/Settings.hpp"

#include <memory>
#include <string>

/// The settings of this run. Starts with defaults and touches no file until load() is called, so tests
/// and headless tools never read or write the player's settings.
class SettingsStore : public Singleton<SettingsStore>
{
public:
    /// Reads the settings file; what is missing or bad keeps its default (one warning line).
    void load();
    /// The file load() reads and update() writes.
    void setPath(const std::string& path);
    /// From now on changes last for this run only: a replay plays its player's own pause menu, settings
    /// pages included.
    void stopSaving() { file_.reset(); }
    const std::string& path() const { return path_; }

    const Settings& settings() const { return settings_; }
    /// Takes new settings (volumes kept inside 0 to 1); written to the file at once when load() was called and
    /// they changed (a failed write warns, play goes on).
    void update(const Settings& settings);
    /// Takes new settings that apply at once but are written only by saveChanges(): a change still under way
    /// (a volume bar being dragged) writes the file once, when it ends.
    void updateUnsaved(const Settings& settings);
    /// Writes what updateUnsaved() took since the last write; nothing when all is written.
    void saveChanges();

private:
    friend class Singleton<SettingsStore>;
    SettingsStore() = default;

    void save();

    Settings settings_;
    std::string path_;
    /// Set by load(): from then on changes are written.
    std::unique_ptr<PrefsFile> file_;
    /// Settings taken by updateUnsaved() and not written yet.
    bool unsaved_ = false;
};
