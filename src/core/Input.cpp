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
}

void Input::handleEvent(const sf::Event& event)
{
    switch (event.type)
    {
    case sf::Event::KeyPressed:
        if (validKey(event.key.code))
        {
            keyPressed_[event.key.code] = true;
            keyDown_[event.key.code] = true;
        }
        break;
    case sf::Event::KeyReleased:
        if (validKey(event.key.code))
        {
            keyReleased_[event.key.code] = true;
            keyDown_[event.key.code] = false;
        }
        break;
    case sf::Event::MouseButtonPressed:
        if (validButton(event.mouseButton.button))
        {
            mouseButtonPressed_[event.mouseButton.button] = true;
            mouseButtonDown_[event.mouseButton.button] = true;
        }
        break;
    case sf::Event::MouseButtonReleased:
        if (validButton(event.mouseButton.button))
        {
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
}
