#pragma once

#include "core/Gamepad.hpp"
#include "menus/DirectionRepeat.hpp"
#include "menus/MenuFrame.hpp"

#include <SFML/Window/Joystick.hpp>

/// How far (of 100) a stick or D-pad must be pushed to count as a direction in a menu.
constexpr float MENU_AXIS_THRESHOLD = 50.0f;

/// Reads the keyboard, mouse and gamepads for a menu: arrows, Enter and Esc; the cursor and left button;
/// D-pad or left stick (with repeat), A, B and Start.
class MenuInput
{
public:
    /// This frame's commands and cursor; call once per frame.
    MenuFrame read();
    /// What is held now does not act: a stick pushed into the menu gives no step until let go, and the
    /// cursor counts as unmoved where it is.
    void holdOver();

private:
    static void readKeyboard(MenuFrame& frame);
    void readGamepad(MenuFrame& frame);
    void readMouse(MenuFrame& frame);
    /// -1, 0 or 1 along one direction: the D-pad when pushed, else the left stick.
    static int direction(sf::Joystick::Axis pad, sf::Joystick::Axis stick);

    DirectionRepeat vertical_;
    DirectionRepeat horizontal_;
    sf::Vector2f lastMouse_{0.0f, 0.0f};
};
