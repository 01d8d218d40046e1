#pragma once

#include "core/Singleton.hpp"

#include <SFML/Window/Event.hpp>

/// Drains the window's events once per frame into the input state; a close request sets the quit flag.
class EventHandler : public Singleton<EventHandler>
{
public:
    void pumpEvents();
    /// One event as if it came from the window; tests and replays inject through here.
    void handleEvent(const sf::Event& event);
    bool shouldQuit() const { return quit_; }
    /// Ends the frame loop as closing the window does (the menu's Quit).
    void requestQuit() { quit_ = true; }

private:
    friend class Singleton<EventHandler>;
    EventHandler() = default;

    bool quit_ = false;
};
