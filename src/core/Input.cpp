#include "core/Input.hpp"

#include "core/Camera.hpp"
#include "core/RenderWindowUser.hpp"

#include <SFML/Window/Mouse.hpp>

#include <algorithm>

void Input::resetEdges()
{
    keyPressed_.fill(false);
    keyReleased_.fill(false);
    mouseButtonPressed_.fill(false);
    mouseButtonReleased_.fill(false);
    joystickButtonPressed_.fill(false);
    joystickButtonReleased_.fill(false);
    focusLost_ = false;
}

void Input::handleEvent(const sf::Event& event)
{
    switch (event.type)
    {
    case sf::Event::KeyPressed:
        if (validKey(event.key.code) && !keyHeldOver_[event.key.code])
        {
            keyPressed_[event.key.code] = true;
            keyDown_[event.key.code] = true;
        }
        break;
    case sf::Event::KeyReleased:
        if (validKey(event.key.code))
        {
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
        cursor_ = {event.mouseMove.x, event.mouseMove.y};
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
        if (axis >= 0 && axis < static_cast<int>(sf::Joystick::AxisCount))
            joystickAxis_[axis] = std::clamp(event.joystickMove.position, -100.0f, 100.0f);
        break;
    }
    case sf::Event::JoystickDisconnected:
        // A pad pulled out mid-game must not leave the player walking or firing.
        joystickButtonDown_.fill(false);
        joystickButtonHeldOver_.fill(false);
        joystickAxis_.fill(0.0f);
        break;
    default:
        break;
    }
}

bool Input::wasKeyPressed(int key) const { return validKey(key) && keyPressed_[key]; }
bool Input::wasKeyReleased(int key) const { return validKey(key) && keyReleased_[key]; }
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

float Input::getJoystickAxis(sf::Joystick::Axis axis) const
{
    const int index = static_cast<int>(axis);
    return index >= 0 && index < sf::Joystick::AxisCount ? joystickAxis_[index] : 0.0f;
}

sf::Vector2f Input::getMouseWorldPosition() const
{
    // Exact pixel-to-world formula; mapPixelToCoords goes through a float inverse matrix.
    const Camera* camera = Camera::instance();
    const sf::Vector2u size = RenderWindowUser::getSize();
    const sf::Vector2f centre = camera->getCenter();
    const sf::Vector2f half = camera->getHalfSize();
    const float left = centre.x - half.x;
    const float top = centre.y - half.y;
    const float x = static_cast<float>(std::max(cursor_.x, 0));
    const float y = static_cast<float>(std::max(cursor_.y, 0));
    return {left + x * (2.0f * half.x) / static_cast<float>(size.x),
            top + y * (2.0f * half.y) / static_cast<float>(size.y)};
}

sf::Vector2f Input::getMouseScreenPosition() const
{
    // The default view keeps its size when the window is resized, as the HUD's coordinates do.
    const sf::Vector2f defaultHalf = RenderWindowUser::getDefaultViewSize() / 2.0f;
    return getMouseWorldPosition() - Camera::instance()->getCenter() + defaultHalf;
}

void Input::centreCursor()
{
    const sf::Vector2u size = RenderWindowUser::getSize();
    const sf::Vector2i centre(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2));
    if (sf::RenderWindow* window = RenderWindowUser::getWindow())
        sf::Mouse::setPosition(centre, *window);
    cursor_ = centre;
}

void Input::clearLiveState()
{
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
        heldOver[i] = heldOver[i] || down[i];
        down[i] = false;
    }
}
} // namespace

void Input::holdOver()
{
    moveDownToHeldOver(keyDown_, keyHeldOver_);
    moveDownToHeldOver(mouseButtonDown_, mouseButtonHeldOver_);
    moveDownToHeldOver(joystickButtonDown_, joystickButtonHeldOver_);
}
