#include "autoplay/ScriptedInput.hpp"

#include <utility>

ScriptedInput::ScriptedInput(InputScript source) : script_(std::move(source)) {}

std::vector<sf::Event> ScriptedInput::eventsFor(std::int64_t frame)
{
    const std::vector<TimedEvent>& events = script_.getEvents();
    // Events of frames already passed (a script starting before the run) arrive at once rather than never.
    std::vector<sf::Event> due;
    while (next_ < events.size() && events[next_].frame <= frame)
        due.push_back(events[next_++].event);
    return due;
}
