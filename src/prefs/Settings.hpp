#pragma once

#include "core/Difficulty.hpp"

#include <string>

/// Finished games the hints last.
constexpr int HINTED_GAMES = 3;

/// What the player chose in the settings screen; the defaults are a first start's.
struct Settings
{
    // volumes, 0 to 1
    float masterVolume = 0.8f;
    float effectsVolume = 1.0f;
    float ambientVolume = 0.6f;
    // display
    bool fullscreen = false;
    bool verticalSync = false;
    bool showFps = false;
    // play
    bool pauseOnFocusLoss = true;
    bool screenShake = true;
    bool effects = true;
    /// New games play at this difficulty unless the command line says otherwise.
    Difficulty difficulty = Difficulty::NORMAL;
    /// Short lines that teach the game; they turn themselves off after a player's first few games.
    bool hints = true;
    /// Games finished while the hints were on.
    int hintedGames = 0;
    /// Level file chosen in the menu; empty plays the default level.
    std::string level;
    /// A language code of the game's ("de"); empty follows the environment.
    std::string language;

    bool operator==(const Settings& other) const;
    bool operator!=(const Settings& other) const { return !(*this == other); }
};
