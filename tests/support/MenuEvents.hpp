#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <initializer_list>
#include <vector>

// Window events as the menus get them, for tests that drive a menu frame by frame.
namespace MenuEvents
{
inline sf::Event key(sf::Keyboard::Key code, bool down = true)
{
    sf::Event event{};
    event.type = down ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    event.key.code = code;
    return event;
}

inline sf::Event pad(unsigned button, bool down = true)
{
    sf::Event event{};
    event.type = down ? sf::Event::JoystickButtonPressed : sf::Event::JoystickButtonReleased;
    event.joystickButton.button = button;
    return event;
}

inline sf::Event axis(sf::Joystick::Axis which, float position)
{
    sf::Event event{};
    event.type = sf::Event::JoystickMoved;
    event.joystickMove.axis = which;
    event.joystickMove.position = position;
    return event;
}

inline sf::Event cursor(float x, float y)
{
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    event.mouseMove.x = static_cast<int>(x);
    event.mouseMove.y = static_cast<int>(y);
    return event;
}

inline sf::Event click(bool down = true)
{
    sf::Event event{};
    event.type = down ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
    event.mouseButton.button = sf::Mouse::Left;
    return event;
}

/// One frame's events, run for a number of frames (the events arrive in the first).
struct Step
{
    std::vector<sf::Event> events;
    int frames = 1;
};

/// A key tapped: pressed in one frame, released in the next.
inline std::vector<Step> tap(sf::Keyboard::Key code)
{
    return {{{key(code)}}, {{key(code, false)}}};
}
inline std::vector<Step> tapPad(unsigned button)
{
    return {{{pad(button)}}, {{pad(button, false)}}};
}

inline std::vector<Step> concat(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
} // namespace MenuEvents
