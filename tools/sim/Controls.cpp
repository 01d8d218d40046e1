/*
 * Holds the input a simulated player wants and turns it into SFML window events. The setters
 * change only the wanted state. takeEvents emits one event for each difference from what was last
 * sent, cursor first, then buttons, then keys, and marks each one sent. A key held across many
 * calls therefore yields one press and, once released, one release.
 */
#include "sim/Controls.hpp"

void Controls::setKey(sf::Keyboard::Key key, bool down)
{
    // Out-of-range keys such as sf::Keyboard::Unknown are dropped, since they would index past the
    // array.
    if (key >= 0 && key < sf::Keyboard::KeyCount)
        keyWanted[key] = down;
}

void Controls::setButton(sf::Mouse::Button button, bool down)
{
    if (button >= 0 && button < sf::Mouse::ButtonCount)
        buttonWanted[button] = down;
}

void Controls::setCursor(int x, int y)
{
    cursorWanted = {x, y};
}

// Only the wanted state is cleared, so the release events come from the next takeEvents; the
// cursor stays where it is.
void Controls::releaseAll()
{
    keyWanted.fill(false);
    buttonWanted.fill(false);
}

std::vector<sf::Event> Controls::takeEvents()
{
    std::vector<sf::Event> events;
    if (cursorWanted != cursorSent)
    {
        sf::Event event;
        event.type = sf::Event::MouseMoved;
        event.mouseMove = {cursorWanted.x, cursorWanted.y};
        events.push_back(event);
        cursorSent = cursorWanted;
    }
    for (int b = 0; b < sf::Mouse::ButtonCount; ++b)
    {
        if (buttonWanted[b] == buttonSent[b])
            continue;
        sf::Event event;
        event.type = buttonWanted[b] ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
        event.mouseButton = {static_cast<sf::Mouse::Button>(b), 0, 0};
        events.push_back(event);
        buttonSent[b] = buttonWanted[b];
    }
    for (int k = 0; k < sf::Keyboard::KeyCount; ++k)
    {
        if (keyWanted[k] == keySent[k])
            continue;
        sf::Event event;
        event.type = keyWanted[k] ? sf::Event::KeyPressed : sf::Event::KeyReleased;
        event.key = {static_cast<sf::Keyboard::Key>(k), false, false, false, false};
        events.push_back(event);
        keySent[k] = keyWanted[k];
    }
    return events;
}
