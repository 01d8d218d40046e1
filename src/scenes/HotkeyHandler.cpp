/*
 * Each tick, F9 flips physics-shape drawing for all physical objects and F5 calls the restart
 * callback, if one was given.
 */
#include "scenes/HotkeyHandler.hpp"

#include "core/Input.hpp"
#include "objects/PhysicalObject.hpp"

HotkeyHandler::HotkeyHandler(std::function<void()> restart) : Object(""), restart_(std::move(restart))
{
    // Resets the shared flag so it matches debugDrawOn_ starting false.
    PhysicalObject::setDebugDrawAll(false);
    setUpdateWhenPaused(true);
}

void HotkeyHandler::tick()
{
    Input* input = Input::instance();
    if (input->wasKeyPressed(sf::Keyboard::F9))
    {
        debugDrawOn_ = !debugDrawOn_;
        PhysicalObject::setDebugDrawAll(debugDrawOn_);
    }
    if (input->wasKeyPressed(sf::Keyboard::F5) && restart_)
        restart_();
}
