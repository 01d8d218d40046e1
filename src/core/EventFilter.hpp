#pragma once

#include <SFML/Window/Event.hpp>

#include <vector>

/// Stands between the window and the input in a game played by something besides the player's hands (the
/// bot, a replay) or recorded: it sees each frame's window events first and says which events the frame
/// handles, its own among them.
class EventFilter
{
public:
    virtual ~EventFilter() = default;

    /// Once a frame, after the input forgot the last frame's edges: the window's events (none without a
    /// window), and back the events to handle, in order.
    virtual std::vector<sf::Event> frameEvents(const std::vector<sf::Event>& windowEvents) = 0;
};
