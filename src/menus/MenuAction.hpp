#pragma once

/// What a screen asks of the pause menu after the player's input.
enum class MenuAction
{
    NONE,
    RESUME,
    RESTART,
    OPEN_SETTINGS,
    OPEN_CONTROLS,
    OPEN_RECORDS,
    OPEN_LEVELS,
    OPEN_NEW_GAME,
    /// A fresh game at the difficulty the New game page chose (already in the settings).
    NEW_GAME,
    /// A fresh game on the level the Level page chose.
    PLAY_LEVEL,
    QUIT,
    /// From a screen back to the one that opened it.
    BACK,
};
