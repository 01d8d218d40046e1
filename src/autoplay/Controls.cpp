#include "autoplay/Controls.hpp"

void Controls::setKey(sf::Keyboard::Key key, bool down)
{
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
    keyWanted_.fill(false);
    buttonWanted_.fill(false);
}

std::vector<sf::Event> Controls::takeEvents()
{
    std::vector<sf::Event> events;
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
        sf::Event event;
        event.type = buttonWanted_[b] ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
        event.mouseButton = {static_cast<sf::Mouse::Button>(b), 0, 0};
        events.push_back(event);
        buttonSent_[b] = buttonWanted_[b];
    }
    for (int k = 0; k < sf::Keyboard::KeyCount; ++k)
    {
        if (keyWanted_[k] == keySent_[k])
            continue;
        sf::Event event;
        event.type = keyWanted_[k] ? sf::Event::KeyPressed : sf::Event::KeyReleased;
        event.key = {static_cast<sf::Keyboard::Key>(k), false, false, false, false};
        events.push_back(event);
        keySent_[k] = keyWanted_[k];
    }
    return events;
}
