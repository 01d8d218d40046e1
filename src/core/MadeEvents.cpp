/*
 * Builds SFML window events in code, filling only the fields the game reads, so made input passes
 * through the same handlers as a device's.
 */
#include "core/MadeEvents.hpp"

sf::Event MadeEvents::key(bool pressed, sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    // Alt, control, shift and system are all false, so a made press never counts as pressed with
    // Alt.
    event.key = {key, false, false, false, false};
    return event;
}

sf::Event MadeEvents::button(bool pressed, sf::Mouse::Button button)
{
    sf::Event event;
    event.type = pressed ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
    event.mouseButton = {button, 0, 0};
    return event;
}

sf::Event MadeEvents::cursor(sf::Vector2i pixel)
{
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {pixel.x, pixel.y};
    return event;
}
