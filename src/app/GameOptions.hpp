#pragma once

#include "prefs/Settings.hpp"

#include <optional>
#include <string>

/// What the game's command line asked for.
struct GameOptions
{
    /// --level: the level file to play instead of the settings' or the default one.
    std::optional<std::string> levelFile;
    /// --fullscreen (true) or --windowed (false): this run's window mode, over the saved setting, which stays
    /// as it is.
    std::optional<bool> fullscreen;
    /// What to print instead of playing (--help, --version); empty to play.
    std::string printInstead;

    bool fullscreenFor(const Settings& settings) const { return fullscreen.value_or(settings.fullscreen); }
};
