#pragma once

#include <SFML/System/Vector2.hpp>

#include <vector>

/// What a key, button or direction asks of a menu.
enum class MenuCommand
{
    UP,
    DOWN,
    LEFT,
    RIGHT,
    CHOOSE,
    BACK,
    /// The gamepad's Start: leaves the menu from any screen.
    RESUME,
};

/// Everything the player did to the menu in one frame.
struct MenuFrame
{
    /// In the order the devices are read: keyboard, then gamepad.
    std::vector<MenuCommand> commands;
    /// Cursor in the HUD's 800 by 600 screen coordinates.
    sf::Vector2f mouse{0.0f, 0.0f};
    bool mouseMoved = false;
    /// The left button went down this frame.
    bool clicked = false;
    bool mouseHeld = false;
};
