#pragma once

#include "prefs/SettingsStore.hpp"

/// Settings changed for one test and given back at its end.
class ScopedSettings
{
public:
    ScopedSettings() : saved_(SettingsStore::instance()->settings()) {}
    ~ScopedSettings() { SettingsStore::instance()->update(saved_); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    void setEffects(bool effects, bool screenShake)
    {
        Settings changed = SettingsStore::instance()->settings();
        changed.effects = effects;
        changed.screenShake = screenShake;
        SettingsStore::instance()->update(changed);
    }

    /// A test's real window can lose the X server's focus while its frames run; that must not pause it.
    void playOnUnfocused()
    {
        Settings changed = SettingsStore::instance()->settings();
        changed.pauseOnFocusLoss = false;
        SettingsStore::instance()->update(changed);
    }

private:
    Settings saved_;
};
