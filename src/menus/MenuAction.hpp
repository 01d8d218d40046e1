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
    QUIT,
    /// From a screen back to the one that opened it.
    BACK,
};
