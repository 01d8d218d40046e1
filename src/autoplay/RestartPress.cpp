/*
 * Emits a pending press across two frames: F5 down on the press frame, up on the next, after which
 * the press is cleared. Other frames add nothing.
 */
#include "autoplay/RestartPress.hpp"

#include "core/MadeEvents.hpp"

void RestartPress::addTo(std::int64_t frame, std::vector<sf::Event>& events)
{
    if (pressFrame_ < 0)
        return;
    if (frame == pressFrame_)
    {
        events.push_back(MadeEvents::key(true, sf::Keyboard::F5));
    }
    else if (frame == pressFrame_ + 1)
    {
        events.push_back(MadeEvents::key(false, sf::Keyboard::F5));
        pressFrame_ = -1;
    }
}
