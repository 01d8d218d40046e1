#pragma once

#include "menus/MenuScreen.hpp"

/// The first page of the pause menu: Resume, Restart, New game, Level, Settings, Controls, Records, Quit.
class PauseScreen : public MenuScreen
{
public:
    enum Row
    {
        RESUME,
        RESTART,
        NEW_GAME,
        LEVEL,
        SETTINGS,
        CONTROLS,
        RECORDS,
        QUIT,
    };

    PauseScreen();

protected:
    MenuAction choose(std::size_t row) override;
    /// Esc or B on the first page goes back to the game.
    MenuAction back() override { return MenuAction::RESUME; }
};
