#pragma once

#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <vector>

/// Whatever plays the game in a simulated run: asked once before each frame for that frame's events.
class InputSource
{
public:
    virtual ~InputSource() = default;

    /// Events to deliver at the start of the frame; frames are asked for in order, each once.
    virtual std::vector<sf::Event> eventsFor(std::int64_t frame) = 0;
};
