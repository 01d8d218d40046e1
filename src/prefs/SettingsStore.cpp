#include "prefs/SettingsStore.hpp"

// Placeholder until the file format lands: keeps the settings in memory only.
void SettingsStore::load() { persistent_ = true; }

void SettingsStore::update(const Settings& settings) { settings_ = settings; }
