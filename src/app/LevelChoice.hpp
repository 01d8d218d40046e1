#pragma once

#include "app/GameOptions.hpp"
#include "prefs/Settings.hpp"

#include <string>

/// Which level file the game plays.
class LevelChoice
{
public:
    /// --level; else the settings' level when that file is there (one warning line when it is not); else the
    /// default level.
    static std::string choose(const GameOptions& options, const Settings& settings);
};
