#pragma once

#include "core/Difficulty.hpp"
#include "menus/MenuScreen.hpp"

/// The pause menu's New game page: Easy, Normal or Hard, the difficulty of the last game marked. Choosing one
/// keeps it in the settings and starts a fresh game at it on the level being played.
class NewGameScreen : public MenuScreen
{
public:
    NewGameScreen();

    /// The row of each difficulty, in the order listed.
    static constexpr Difficulty ROWS[] = {Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD};

protected:
    MenuAction choose(std::size_t row) override;
    void drawBody(const MenuPainter& painter) const override;
};
