#pragma once

#include "prefs/Settings.hpp"
#include "prefs/TomlReading.hpp"

#include <string>
#include <string_view>

/// The settings file's format: flat TOML keys (master_volume = 0.8, fullscreen = false, level = "..."),
/// read from text and written as text, apart from any file.
class SettingsToml
{
public:
    /// Volumes are kept to this step, so that what is written reads back exactly.
    static constexpr double VOLUME_STEP = 0.001;

    static TomlReading<Settings> read(std::string_view text);
    static std::string write(const Settings& settings);

    /// Volumes inside 0 to 1 (a NaN takes the default) and on the volume step.
    static Settings tidied(const Settings& settings);
};
