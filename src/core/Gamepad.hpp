#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Joystick.hpp>

/// The layout of an Xbox-style pad as SFML 2.5 numbers it on Linux (the kernel's joystick interface):
/// buttons in the driver's order, the left stick on X/Y, the right stick on U/V, the left trigger on Z and
/// the right trigger on R. Triggers rest at -100 and read 100 when pulled fully.
class Gamepad
{
public:
    // buttons
    static constexpr int BUTTON_A = 0;
    static constexpr int BUTTON_B = 1;
    static constexpr int BUTTON_X = 2;
    static constexpr int BUTTON_Y = 3;
    static constexpr int BUTTON_LB = 4;
    static constexpr int BUTTON_RB = 5;
    static constexpr int BUTTON_BACK = 6;
    static constexpr int BUTTON_START = 7;

    // axes
    static constexpr sf::Joystick::Axis LEFT_X = sf::Joystick::X;
    static constexpr sf::Joystick::Axis LEFT_Y = sf::Joystick::Y;
    static constexpr sf::Joystick::Axis RIGHT_X = sf::Joystick::U;
    static constexpr sf::Joystick::Axis RIGHT_Y = sf::Joystick::V;
    static constexpr sf::Joystick::Axis LEFT_TRIGGER = sf::Joystick::Z;
    static constexpr sf::Joystick::Axis RIGHT_TRIGGER = sf::Joystick::R;

    /// Full deflection of an axis as SFML reports it.
    static constexpr float AXIS_RANGE = 100.0f;
    /// Share of a stick's travel, from the centre, that reads as no push at all: worn sticks rest a little
    /// off centre, and Xbox pads are specified to rest within about a quarter of their travel.
    static constexpr float DEAD_ZONE = 0.25f;
    /// An axis above this counts as pushed: a trigger pulled past about two thirds of its travel.
    static constexpr float AXIS_PUSHED = 30.0f;

    /// A stick's two axes (each -100 to 100) as a push of length 0 to 1: 0 inside the dead zone, rising
    /// evenly from its edge to 1 at full deflection, in the stick's own direction.
    static sf::Vector2f stick(float x, float y);
};
