/*
 * Checks that a window close event makes EventHandler ask to quit, while key events from the same
 * frame, both before and after it, still reach Input.
 */
#include "core/EventHandler.hpp"
#include "core/Input.hpp"

#include <gtest/gtest.h>

namespace
{
sf::Event event(sf::Event::EventType type, sf::Keyboard::Key code = sf::Keyboard::Unknown)
{
    // Zero-initialised, then the key code is written for every type; non-key events just carry
    // Unknown.
    sf::Event e{};
    e.type = type;
    e.key.code = code;
    return e;
}
} // namespace

TEST(EventHandlerTest, CloseSetsQuitAndTheFramesKeysAreStillRecorded)
{
    // Both singletons are destroyed first, and again at the end, so no state crosses tests.
    EventHandler::destroyInstance();
    Input::destroyInstance();
    EventHandler* handler = EventHandler::instance();
    Input* input = Input::instance();
    // Clears the per-frame pressed and released marks before feeding the frame.
    input->resetEdges();

    handler->handleEvent(event(sf::Event::KeyPressed, sf::Keyboard::Escape));
    handler->handleEvent(event(sf::Event::Closed));
    handler->handleEvent(event(sf::Event::KeyPressed, sf::Keyboard::E));
    handler->handleEvent(event(sf::Event::KeyReleased, sf::Keyboard::E));

    EXPECT_TRUE(handler->shouldQuit());
    EXPECT_TRUE(input->wasKeyPressed(sf::Keyboard::Escape));
    EXPECT_TRUE(input->isKeyDown(sf::Keyboard::Escape));
    EXPECT_TRUE(input->wasKeyPressed(sf::Keyboard::E));
    EXPECT_TRUE(input->wasKeyReleased(sf::Keyboard::E));

    // Quitting is not undone by later frames.
    input->resetEdges();
    handler->handleEvent(event(sf::Event::GainedFocus));
    EXPECT_TRUE(handler->shouldQuit());

    EventHandler::destroyInstance();
    Input::destroyInstance();
}
