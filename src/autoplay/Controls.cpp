/*
 * Setters only record the wanted state of keys, buttons and cursor; takeEvents compares it with
 * what was last sent, emits an event for each difference and then records it as sent, so nothing
 * reaches the game until takeEvents runs.
 */
#include "autoplay/Controls.hpp"

#include "core/MadeEvents.hpp"

void Controls::setKey(sf::Keyboard::Key key, bool down)
{
    // Out-of-range keys, such as sf::Keyboard::Unknown, are ignored rather than indexed.
    if (key >= 0 && key < sf::Keyboard::KeyCount)
        keyWanted_[key] = down;
}

void Controls::setButton(sf::Mouse::Button button, bool down)
{
    if (button >= 0 && button < sf::Mouse::ButtonCount)
        buttonWanted_[button] = down;
}

void Controls::setCursor(int x, int y)
{
    cursorWanted_ = {x, y};
}

void Controls::releaseAll()
{
    // Only wanted state clears: the next takeEvents sends a release for each key or button still
    // down.
    keyWanted_.fill(false);
    buttonWanted_.fill(false);
}

std::vector<sf::Event> Controls::takeEvents()
{
    std::vector<sf::Event> events;
    // cursorSent_ starts at (-1, -1), so the first call always sends a move, to (400, 300) if none
    // was set.
    if (cursorWanted_ != cursorSent_)
    {
        sf::Event event;
        event.type = sf::Event::MouseMoved;
        event.mouseMove = {cursorWanted_.x, cursorWanted_.y};
        events.push_back(event);
        cursorSent_ = cursorWanted_;
    }
    for (int b = 0; b < sf::Mouse::ButtonCount; ++b)
    {
        if (buttonWanted_[b] == buttonSent_[b])
            continue;
        events.push_back(MadeEvents::button(buttonWanted_[b], static_cast<sf::Mouse::Button>(b)));
        buttonSent_[b] = buttonWanted_[b];
    }
    for (int k = 0; k < sf::Keyboard::KeyCount; ++k)
    {
        if (keyWanted_[k] == keySent_[k])
            continue;
        events.push_back(MadeEvents::key(keyWanted_[k], static_cast<sf::Keyboard::Key>(k)));
        keySent_[k] = keyWanted_[k];
    }
    return events;
}
