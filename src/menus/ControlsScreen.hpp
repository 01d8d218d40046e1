#pragma once

#include "menus/MenuScreen.hpp"

/// One action and what does it on each device.
struct ControlBinding
{
    const char* action;
    const char* keyboardAndMouse;
    const char* gamepad;
};

/// Every key, mouse and gamepad binding of the game and the menus, as a table.
class ControlsScreen : public MenuScreen
{
public:
    ControlsScreen();

    static const std::vector<ControlBinding>& bindings();

protected:
    MenuAction choose(std::size_t row) override;
    void drawBody(const MenuPainter& painter) const override;
};
