#pragma once

#include "core/Singleton.hpp"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <array>

/// Per-frame key and button edges plus live state, all fed by window events so that tests and
/// replays can drive frames without a keyboard.
class Input : public Singleton<Input>
{
public:
    // per frame
    /// Forgets last frame's presses and releases; runs before the events are pumped.
    void resetEdges();
    /// Records one window event (keys, buttons, cursor, focus loss).
    void handleEvent(const sf::Event& event);

    // edges of the current frame
    bool wasKeyPressed(int key) const;
    bool wasKeyReleased(int key) const;
    bool wasMouseButtonPressed(int button) const;
    bool wasMouseButtonReleased(int button) const;

    // live state
    bool isKeyDown(int key) const;
    bool isMouseButtonDown(int button) const;
    /// Cursor converted through the camera; negative window coordinates count as 0.
    sf::Vector2f getMouseWorldPosition() const;
    /// Cursor in window pixels as the HUD sees it.
    sf::Vector2f getMouseScreenPosition() const;
    sf::Vector2i getCursorPixel() const { return cursor_; }
    /// Moves the real cursor (when a window exists) and the recorded one to the window centre.
    void centreCursor();
    /// Releases every key and button, as when the window loses focus.
    void clearLiveState();

private:
    friend class Singleton<Input>;
    Input() = default;

    static bool validKey(int key) { return key >= 0 && key < sf::Keyboard::KeyCount; }
    static bool validButton(int button) { return button >= 0 && button < sf::Mouse::ButtonCount; }

    std::array<bool, sf::Keyboard::KeyCount> keyPressed_{};
    std::array<bool, sf::Keyboard::KeyCount> keyReleased_{};
    std::array<bool, sf::Mouse::ButtonCount> mouseButtonPressed_{};
    std::array<bool, sf::Mouse::ButtonCount> mouseButtonReleased_{};
    std::array<bool, sf::Keyboard::KeyCount> keyDown_{};
    std::array<bool, sf::Mouse::ButtonCount> mouseButtonDown_{};
    sf::Vector2i cursor_{0, 0};
};
