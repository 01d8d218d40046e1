/*
 * Builds each frame's input state from SFML events. Held flags, the last cursor pixel and the
 * pad's axis positions persist across frames, while press, release and push edges last one frame
 * until resetEdges clears them. A press of anything marked held over is ignored until its release
 * arrives; holdOver uses this to make whatever is down stop counting. Mouse motion and the right
 * stick decide which device aims. The cursor pixel is mapped through the letterbox and the camera
 * into world and screen points.
 */
#include "core/Input.hpp"

#include "core/Camera.hpp"
#include "core/Gamepad.hpp"
#include "core/Letterbox.hpp"
#include "core/RenderWindowUser.hpp"

#include <SFML/Window/Mouse.hpp>

#include <algorithm>
#include <cmath>

void Input::resetEdges()
{
    // Held flags, held-over flags and axis positions survive this; only one-frame edges are
    // cleared.
    keyPressed_.fill(false);
    keyReleased_.fill(false);
    keyPressedWithAlt_.fill(false);
    mouseButtonPressed_.fill(false);
    mouseButtonReleased_.fill(false);
    joystickButtonPressed_.fill(false);
    joystickButtonReleased_.fill(false);
    joystickAxisPushed_.fill(false);
    focusLost_ = false;
    wheelTurned_ = false;
    // SFML reports a pad's axes one event each; the direction counts once all of a frame's have arrived.
    const sf::Vector2f push = rightStickPush();
    // A centred stick keeps the last direction, so aim holds after release; a push of (0.3, 0.4)
    // stores (0.6, 0.8).
    if (push.x != 0.0f || push.y != 0.0f)
        stickAim_ = push / std::hypot(push.x, push.y);
}

void Input::handleEvent(const sf::Event& event)
{
    switch (event.type)
    {
    case sf::Event::KeyPressed:
        // A repeated press of a key already down sets its edge again: only keyHeldOver_ blocks a
        // press, not keyDown_.
        if (validKey(event.key.code) && !keyHeldOver_[event.key.code])
        {
            keyPressed_[event.key.code] = true;
            keyDown_[event.key.code] = true;
            if (event.key.alt)
                keyPressedWithAlt_[event.key.code] = true;
        }
        break;
    case sf::Event::KeyReleased:
        if (validKey(event.key.code))
        {
            // A release always records its edge, even for a key whose press was ignored as held
            // over.
            keyHeldOver_[event.key.code] = false;
            keyReleased_[event.key.code] = true;
            keyDown_[event.key.code] = false;
        }
        break;
    case sf::Event::MouseButtonPressed:
        if (validButton(event.mouseButton.button) && !mouseButtonHeldOver_[event.mouseButton.button])
        {
            mouseButtonPressed_[event.mouseButton.button] = true;
            mouseButtonDown_[event.mouseButton.button] = true;
        }
        break;
    case sf::Event::MouseButtonReleased:
        if (validButton(event.mouseButton.button))
        {
            mouseButtonHeldOver_[event.mouseButton.button] = false;
            mouseButtonReleased_[event.mouseButton.button] = true;
            mouseButtonDown_[event.mouseButton.button] = false;
        }
        break;
    case sf::Event::MouseMoved:
    {
        const sf::Vector2i pixel(event.mouseMove.x, event.mouseMove.y);
        // A move onto the stored pixel leaves the aim device as it is.
        if (pixel != cursor_)
            aimDevice_ = AimDevice::Mouse;
        cursor_ = pixel;
        break;
    }
    case sf::Event::MouseWheelScrolled:
        // A zero-delta scroll does not count as a turn.
        if (event.mouseWheelScroll.delta != 0.0f)
            wheelTurned_ = true;
        break;
    case sf::Event::LostFocus:
        // Keys released while unfocused never reach us; forget them rather than walk forever.
        clearLiveState();
        focusLost_ = true;
        break;
    case sf::Event::JoystickButtonPressed:
    case sf::Event::JoystickButtonReleased:
    case sf::Event::JoystickMoved:
    case sf::Event::JoystickDisconnected:
        handleJoystickEvent(event);
        break;
    default:
        break;
    }
}

void Input::handleJoystickEvent(const sf::Event& event)
{
    switch (event.type)
    {
    case sf::Event::JoystickButtonPressed:
        if (validJoystickButton(static_cast<int>(event.joystickButton.button)) &&
            !joystickButtonHeldOver_[event.joystickButton.button])
        {
            joystickButtonPressed_[event.joystickButton.button] = true;
            joystickButtonDown_[event.joystickButton.button] = true;
        }
        break;
    case sf::Event::JoystickButtonReleased:
        if (validJoystickButton(static_cast<int>(event.joystickButton.button)))
        {
            joystickButtonHeldOver_[event.joystickButton.button] = false;
            joystickButtonReleased_[event.joystickButton.button] = true;
            joystickButtonDown_[event.joystickButton.button] = false;
        }
        break;
    case sf::Event::JoystickMoved:
    {
        const int axis = static_cast<int>(event.joystickMove.axis);
        // An axis number outside SFML's range is dropped.
        if (axis >= 0 && axis < static_cast<int>(sf::Joystick::AxisCount))
            moveJoystickAxis(axis, event.joystickMove.position);
        break;
    }
    case sf::Event::JoystickDisconnected:
        // A pad pulled out mid-game must not leave the player walking or firing, nor aiming where it pointed.
        joystickButtonDown_.fill(false);
        joystickButtonHeldOver_.fill(false);
        joystickAxis_.fill(0.0f);
        aimDevice_ = AimDevice::Mouse;
        break;
    default:
        break;
    }
}

void Input::moveJoystickAxis(int axis, float position)
{
    const float before = joystickAxis_[axis];
    // Positions are clamped, so 130 is stored as 100.
    const float after = std::clamp(position, -Gamepad::AXIS_RANGE, Gamepad::AXIS_RANGE);
    joystickAxis_[axis] = after;
    // The edge fires only on crossing 30 upward: 20 to 50 sets it, 50 to 80 does not, and it can
    // fire again only after falling to 30 or less.
    if (before <= Gamepad::AXIS_PUSHED && after > Gamepad::AXIS_PUSHED)
        joystickAxisPushed_[axis] = true;
    // Only right-stick moves switch aiming to the pad, and a push still inside the dead zone
    // leaves the device unchanged.
    if (axis != Gamepad::RIGHT_X && axis != Gamepad::RIGHT_Y)
        return;
    const sf::Vector2f push = rightStickPush();
    if (push.x != 0.0f || push.y != 0.0f)
        aimDevice_ = AimDevice::Gamepad;
}

sf::Vector2f Input::rightStickPush() const
{
    return Gamepad::stick(joystickAxis_[Gamepad::RIGHT_X], joystickAxis_[Gamepad::RIGHT_Y]);
}

sf::Vector2f Input::getStickAim() const
{
    const sf::Vector2f push = rightStickPush();
    if (push.x == 0.0f && push.y == 0.0f)
        return stickAim_;
    // A live push is normalised at once; a centred stick gives the direction kept by resetEdges.
    return push / std::hypot(push.x, push.y);
}

// Each query checks its range first, so an out-of-range key or button reads false instead of
// indexing past the arrays.
bool Input::wasKeyPressed(int key) const { return validKey(key) && keyPressed_[key]; }
bool Input::wasKeyReleased(int key) const { return validKey(key) && keyReleased_[key]; }
bool Input::wasKeyPressedWithAlt(int key) const
{
    return validKey(key) && keyPressedWithAlt_[key];
}
bool Input::wasMouseButtonPressed(int button) const { return validButton(button) && mouseButtonPressed_[button]; }
bool Input::wasMouseButtonReleased(int button) const
{
    return validButton(button) && mouseButtonReleased_[button];
}
bool Input::isKeyDown(int key) const { return validKey(key) && keyDown_[key]; }
bool Input::isMouseButtonDown(int button) const { return validButton(button) && mouseButtonDown_[button]; }
bool Input::wasJoystickButtonPressed(int button) const
{
    return validJoystickButton(button) && joystickButtonPressed_[button];
}
bool Input::wasJoystickButtonReleased(int button) const
{
    return validJoystickButton(button) && joystickButtonReleased_[button];
}
bool Input::isJoystickButtonDown(int button) const { return validJoystickButton(button) && joystickButtonDown_[button]; }

bool Input::wasJoystickAxisPushed(sf::Joystick::Axis axis) const
{
    const int index = static_cast<int>(axis);
    // An axis outside SFML's range reads as not pushed here and as 0 below.
    return index >= 0 && index < sf::Joystick::AxisCount && joystickAxisPushed_[index];
}

float Input::getJoystickAxis(sf::Joystick::Axis axis) const
{
    const int index = static_cast<int>(axis);
    return index >= 0 && index < sf::Joystick::AxisCount ? joystickAxis_[index] : 0.0f;
}

sf::Vector2f Input::getMouseWorldPosition() const
{
    // Exact pixel-to-world formula; mapPixelToCoords goes through a float inverse matrix. In a window of
    // the game's size the letterbox gives the pixel back unchanged, so recorded runs replay bit for bit.
    const Camera* camera = Camera::instance();
    const sf::Vector2f centre = camera->getCenter();
    const sf::Vector2f half = camera->getHalfSize();
    const float left = centre.x - half.x;
    const float top = centre.y - half.y;
    // A pointer left of or above the window counts as pixel 0; no upper bound is applied here.
    const sf::Vector2f pixel(static_cast<float>(std::max(cursor_.x, 0)),
                             static_cast<float>(std::max(cursor_.y, 0)));
    // In screen units the letterbox is built for a window of exactly the screen's size, so the
    // stored pixel is read as screen coordinates.
    const sf::Vector2u window = cursorInScreenUnits_ ? sf::Vector2u(static_cast<unsigned>(SCREEN_WIDTH),
                                                                    static_cast<unsigned>(SCREEN_HEIGHT))
                                                     : RenderWindowUser::getSize();
    const sf::Vector2f screen = Letterbox(window).pixelToScreen(pixel);
    // Centre (1000, 500) with half (400, 300) gives left 600 and top 200, so screen (100, 50) maps
    // to world (700, 250).
    return {left + screen.x * (2.0f * half.x) / SCREEN_WIDTH,
            top + screen.y * (2.0f * half.y) / SCREEN_HEIGHT};
}

sf::Vector2f Input::getMouseScreenPosition() const
{
    // Through the world position, not straight from the letterbox: the player's camera lead reads this,
    // and recorded runs depend on its rounding.
    const sf::Vector2f screenHalf(SCREEN_WIDTH / 2.0f, SCREEN_HEIGHT / 2.0f);
    // Continuing the example above: (700, 250) - (1000, 500) + (400, 300) gives (100, 50), the
    // letterbox's screen point.
    return getMouseWorldPosition() - Camera::instance()->getCenter() + screenHalf;
}

void Input::setCursorPixel(sf::Vector2i pixel)
{
    if (sf::RenderWindow* window = RenderWindowUser::getWindow())
    {
        const sf::Vector2f screen(static_cast<float>(pixel.x), static_cast<float>(pixel.y));
        // In screen units the real pointer is moved to the letterboxed pixel, while cursor_ keeps
        // the value given.
        sf::Mouse::setPosition(
            cursorInScreenUnits_ ? Letterbox(RenderWindowUser::getSize()).screenToPixel(screen) : pixel, *window);
    }
    // Set even without a window, so headless runs still have a cursor.
    cursor_ = pixel;
}

void Input::centreCursor()
{
    const sf::Vector2u size = cursorInScreenUnits_ ? sf::Vector2u(static_cast<unsigned>(SCREEN_WIDTH),
                                                                  static_cast<unsigned>(SCREEN_HEIGHT))
                                                   : RenderWindowUser::getSize();
    // Integer halving: an 801-pixel-wide window centres at 400.
    setCursorPixel({static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)});
}

void Input::forgetKey(int key)
{
    // Only the held flag drops; the key's edges and held-over state are untouched.
    if (validKey(key))
        keyDown_[key] = false;
}

void Input::clearLiveState()
{
    // Edges are left alone, so a press seen earlier in the same frame still reads as pressed.
    keyDown_.fill(false);
    mouseButtonDown_.fill(false);
    joystickButtonDown_.fill(false);
    joystickAxis_.fill(0.0f);
    // Releases while unfocused never arrive: a key held over would otherwise stay dead for good.
    keyHeldOver_.fill(false);
    mouseButtonHeldOver_.fill(false);
    joystickButtonHeldOver_.fill(false);
}

namespace
{
template <std::size_t N>
void moveDownToHeldOver(std::array<bool, N>& down, std::array<bool, N>& heldOver)
{
    for (std::size_t i = 0; i < N; ++i)
    {
        // Held-over is sticky: anything already held over stays so, whether or not it is down now.
        heldOver[i] = heldOver[i] || down[i];
        down[i] = false;
    }
}
} // namespace

// Whatever is down now stops reading as held, and its next press is ignored until its release
// arrives; this frame's edges remain.
void Input::holdOver()
{
    moveDownToHeldOver(keyDown_, keyHeldOver_);
    moveDownToHeldOver(mouseButtonDown_, mouseButtonHeldOver_);
    moveDownToHeldOver(joystickButtonDown_, joystickButtonHeldOver_);
}
