#include "core/EventHandler.hpp"

#include "core/EventFilter.hpp"
#include "core/Input.hpp"
#include "core/RenderWindowUser.hpp"

void EventHandler::pumpEvents()
{
    sf::RenderWindow* window = RenderWindowUser::getWindow();
    if (!filter_)
    {
        sf::Event event;
        while (window && window->pollEvent(event))
            handleEvent(event);
        return;
    }
    polled_.clear();
    sf::Event event;
    while (window && window->pollEvent(event))
        polled_.push_back(event);
    for (const sf::Event& admitted : filter_->frameEvents(polled_))
        handleEvent(admitted);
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
