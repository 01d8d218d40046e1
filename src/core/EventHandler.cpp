#include "core/EventHandler.hpp"

#include "core/EventFilter.hpp"
#include "core/Input.hpp"
#include "core/MadeEvents.hpp"
#include "core/RenderWindowUser.hpp"

#include <SFML/Window/Mouse.hpp>

#include <algorithm>

namespace
{
/// Where the still pointer lies in a window just resized, kept within it: X reports no motion when the
/// window changes under the pointer, and the old pixel means another point of the picture now.
sf::Event pointerAfterResize(const sf::RenderWindow& window)
{
    const sf::Vector2i pixel = sf::Mouse::getPosition(window);
    const sf::Vector2u size = window.getSize();
    return MadeEvents::cursor({std::clamp(pixel.x, 0, std::max(static_cast<int>(size.x) - 1, 0)),
                               std::clamp(pixel.y, 0, std::max(static_cast<int>(size.y) - 1, 0))});
}
} // namespace

void EventHandler::pumpEvents()
{
    sf::RenderWindow* window = RenderWindowUser::getWindow();
    if (!filter_)
    {
        sf::Event event;
        while (window && window->pollEvent(event))
        {
            handleEvent(event);
            if (event.type == sf::Event::Resized)
                handleEvent(pointerAfterResize(*window));
        }
        return;
    }
    polled_.clear();
    sf::Event event;
    while (window && window->pollEvent(event))
    {
        polled_.push_back(event);
        if (event.type == sf::Event::Resized)
            polled_.push_back(pointerAfterResize(*window));
    }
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
