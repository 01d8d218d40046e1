#pragma once

#include <SFML/Window/Event.hpp>

#include <array>
#include <vector>

/// The keys, buttons and cursor a bot wants this frame; turns changes into the window events that
/// would have produced them, so the game sees exactly what a player's hands would send.
class Controls
{
public:
    void setKey(sf::Keyboard::Key key, bool down);
    void setButton(sf::Mouse::Button button, bool down);
    void setCursor(int x, int y);
    void releaseAll();

    bool isKeyDown(sf::Keyboard::Key key) const { return keyWanted_[key]; }
    bool isButtonDown(sf::Mouse::Button button) const { return buttonWanted_[button]; }

    /// Events for every change since the last call, in a fixed order: cursor, buttons, keys.
    std::vector<sf::Event> takeEvents();

private:
    std::array<bool, sf::Keyboard::KeyCount> keyWanted_{};
    std::array<bool, sf::Keyboard::KeyCount> keySent_{};
    std::array<bool, sf::Mouse::ButtonCount> buttonWanted_{};
    std::array<bool, sf::Mouse::ButtonCount> buttonSent_{};
    sf::Vector2i cursorWanted_{400, 300};
    sf::Vector2i cursorSent_{-1, -1};
};
