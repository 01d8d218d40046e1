#pragma once

#include "core/Singleton.hpp"

#include <SFML/Window/Event.hpp>

#include <vector>

class EventFilter;

/// Drains the window's events once per frame into the input state; a close request sets the quit flag.
class EventHandler : public Singleton<EventHandler>
{
public:
    /// The window's events, through the filter when one is set.
    void pumpEvents();
    /// Null: every window event reaches the input. The caller keeps the filter alive while frames run.
    void setFilter(EventFilter* filter) { filter_ = filter; }
    /// One event as if it came from the window; tests and replays inject through here.
    void handleEvent(const sf::Event& event);
    bool shouldQuit() const { return quit_; }
    /// Ends the frame loop as closing the window does (the menu's Quit).
    void requestQuit() { quit_ = true; }

private:
    friend class Singleton<EventHandler>;
    EventHandler() = default;

    bool quit_ = false;
    EventFilter* filter_ = nullptr;
    std::vector<sf::Event> polled_;
};
