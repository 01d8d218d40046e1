#pragma once

#include <string>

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
    /// Level file chosen in the menu; empty plays the default level.
    std::string level;
    /// A language code of the game's ("de"); empty follows the environment.
    std::string language;

    bool operator==(const Settings& other) const;
    bool operator!=(const Settings& other) const { return !(*this == other); }
};
