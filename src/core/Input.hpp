#pragma once

#include "core/Singleton.hpp"

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <array>

/// What aims the player: the device the player moved last.
enum class AimDevice
{
    Mouse,
    Gamepad,
};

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
    /// Pressed in this frame while Alt was held, by the event's own record of the modifiers (a quick
    /// Alt+Enter may press and release both keys within one frame).
    bool wasKeyPressedWithAlt(int key) const;
    bool wasMouseButtonPressed(int button) const;
    bool wasMouseButtonReleased(int button) const;
    /// Buttons of any gamepad, by SFML's button number.
    bool wasJoystickButtonPressed(int button) const;
    bool wasJoystickButtonReleased(int button) const;
    /// True when an axis went past Gamepad::AXIS_PUSHED in this frame (a trigger pulled).
    bool wasJoystickAxisPushed(sf::Joystick::Axis axis) const;
    /// True when the window lost the focus during this frame.
    bool wasFocusLost() const { return focusLost_; }
    /// True when the mouse wheel turned, either way, during this frame.
    bool wasWheelTurned() const { return wheelTurned_; }

    // live state
    bool isKeyDown(int key) const;
    bool isMouseButtonDown(int button) const;
    bool isJoystickButtonDown(int button) const;
    /// Last position of a gamepad axis, -100 to 100 as SFML reports it; 0 until the axis moves.
    float getJoystickAxis(sf::Joystick::Axis axis) const;
    /// Cursor converted through the letterbox and the camera; negative window coordinates count as 0.
    sf::Vector2f getMouseWorldPosition() const;
    /// Cursor in the screen units the HUD is laid out in (800 by 600 over the picture, whatever the
    /// window's size); in a bar beside the picture it lies outside that range.
    sf::Vector2f getMouseScreenPosition() const;
    sf::Vector2i getCursorPixel() const { return cursor_; }
    /// Moves the real cursor (when a window exists) and the recorded one to a window pixel; the window's
    /// echo of the move does not count as the player moving the mouse.
    void setCursorPixel(sf::Vector2i pixel);
    /// setCursorPixel at the window centre.
    void centreCursor();
    /// On: cursor pixels are the game's 800 by 600 screen units whatever the window's size, so that a recorded
    /// or watched game aims alike in any window and in the sim, which has none. The window's mouse events
    /// must then be converted on their way in (Letterbox::pixelToScreen); the real cursor is still placed in
    /// window pixels.
    void setCursorInScreenUnits(bool on) { cursorInScreenUnits_ = on; }
    bool isCursorInScreenUnits() const { return cursorInScreenUnits_; }
    /// Mouse movement makes it the mouse, the right stick pushed past its dead zone the gamepad; the mouse
    /// again when the pad is pulled out.
    AimDevice getAimDevice() const { return aimDevice_; }
    /// Direction (length 1) the right stick points, or pointed at the end of the last frame it was outside
    /// its dead zone (a stick let go springs back, the aim stays); straight up until then.
    sf::Vector2f getStickAim() const;
    /// Releases every key and button, as when the window loses focus.
    void clearLiveState();
    /// Marks a key up without a release edge: its release went to a window that no longer exists.
    void forgetKey(int key);
    /// Treats every key and button down now as up until it is released, key repeats included: what was
    /// held into or through a pause does not act after it.
    void holdOver();

    // a watched game's pause
    /// Everything the input holds, to be put back by restore(): a watched game goes on after the watcher's
    /// pause with the keys and cursor its player left, whatever the pause menu was given meanwhile.
    Input snapshot() const { return *this; }
    void restore(const Input& saved) { *this = saved; }

private:
    friend class Singleton<Input>;
    Input() = default;

    static bool validKey(int key) { return key >= 0 && key < sf::Keyboard::KeyCount; }
    static bool validButton(int button) { return button >= 0 && button < sf::Mouse::ButtonCount; }
    static bool validJoystickButton(int button) { return button >= 0 && button < sf::Joystick::ButtonCount; }
    void handleJoystickEvent(const sf::Event& event);
    void moveJoystickAxis(int axis, float position);
    sf::Vector2f rightStickPush() const;

    std::array<bool, sf::Keyboard::KeyCount> keyPressed_{};
    std::array<bool, sf::Keyboard::KeyCount> keyReleased_{};
    std::array<bool, sf::Keyboard::KeyCount> keyPressedWithAlt_{};
    std::array<bool, sf::Mouse::ButtonCount> mouseButtonPressed_{};
    std::array<bool, sf::Mouse::ButtonCount> mouseButtonReleased_{};
    std::array<bool, sf::Keyboard::KeyCount> keyDown_{};
    std::array<bool, sf::Mouse::ButtonCount> mouseButtonDown_{};
    std::array<bool, sf::Joystick::ButtonCount> joystickButtonPressed_{};
    std::array<bool, sf::Joystick::ButtonCount> joystickButtonReleased_{};
    std::array<bool, sf::Joystick::ButtonCount> joystickButtonDown_{};
    std::array<float, sf::Joystick::AxisCount> joystickAxis_{};
    std::array<bool, sf::Joystick::AxisCount> joystickAxisPushed_{};
    AimDevice aimDevice_ = AimDevice::Mouse;
    sf::Vector2f stickAim_{0.0f, -1.0f};
    std::array<bool, sf::Keyboard::KeyCount> keyHeldOver_{};
    std::array<bool, sf::Mouse::ButtonCount> mouseButtonHeldOver_{};
    std::array<bool, sf::Joystick::ButtonCount> joystickButtonHeldOver_{};
    bool focusLost_ = false;
    bool wheelTurned_ = false;
    sf::Vector2i cursor_{0, 0};
    bool cursorInScreenUnits_ = false;
};
