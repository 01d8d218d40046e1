#pragma once

#include <SFML/Window/Event.hpp>

/// Window events made by code rather than a device: the bot, scripts, recordings, the watcher's restarts and
/// the tests all speak to the game in these.
class MadeEvents
{
public:
    /// KeyPressed or KeyReleased of a key, no modifier held.
    static sf::Event key(bool pressed, sf::Keyboard::Key key);
    /// MouseButtonPressed or MouseButtonReleased; the game takes the position from the cursor's moves.
    static sf::Event button(bool pressed, sf::Mouse::Button button);
    /// MouseMoved to a window pixel.
    static sf::Event cursor(sf::Vector2i pixel);
};
