#pragma once

#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <vector>

/// F5 pressed and let go through a run's input as a player's hand would: down in one frame, up in the next.
/// The restart is then part of the input, and a recording of the run holds it.
class RestartPress
{
public:
    /// The key goes down at this frame; replaces a press that has not begun.
    void pressAt(std::int64_t frame) { pressFrame_ = frame; }
    bool isPending() const { return pressFrame_ >= 0; }
    /// Adds the frame's part of the press to the frame's events.
    void addTo(std::int64_t frame, std::vector<sf::Event>& events);

private:
    std::int64_t pressFrame_ = -1;
};
