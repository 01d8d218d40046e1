#include "autoplay/RestartPress.hpp"

namespace
{
sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = type;
    event.key = {key, false, false, false, false};
    return event;
}
} // namespace

void RestartPress::addTo(std::int64_t frame, std::vector<sf::Event>& events)
{
    if (pressFrame_ < 0)
        return;
    if (frame == pressFrame_)
    {
        events.push_back(keyEvent(sf::Event::KeyPressed, sf::Keyboard::F5));
    }
    else if (frame == pressFrame_ + 1)
    {
        events.push_back(keyEvent(sf::Event::KeyReleased, sf::Keyboard::F5));
        pressFrame_ = -1;
    }
}
