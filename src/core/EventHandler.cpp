#include "core/EventHandler.hpp"

#include "core/Input.hpp"
#include "core/RenderWindowUser.hpp"

void EventHandler::pumpEvents()
{
    sf::RenderWindow* window = RenderWindowUser::getWindow();
    if (!window)
        return;
    sf::Event event;
    while (window->pollEvent(event))
        handleEvent(event);
}

void EventHandler::handleEvent(const sf::Event& event)
{
    if (event.type == sf::Event::Closed)
    {
        quit_ = true;
        return;
    }
    Input::instance()->handleEvent(event);
}
