#pragma once

#include "core/RenderWindowUser.hpp"

#include <SFML/Window/Event.hpp>

/// A real 800 by 600 window for tests whose checks depend on drawing (panel texts and sprites are
/// refreshed only while drawn). Closed again at the end of the test when this opened it, because
/// the other tests run without one.
class ScopedTestWindow
{
public:
    ScopedTestWindow()
    {
        if (RenderWindowUser::getWindow())
            return;
        RenderWindowUser::instance()->openWindow(800, 600, 32, "t");
        opened_ = true;
    }
    ~ScopedTestWindow()
    {
        if (!opened_)
        {
            // The window's own events (focus, exposure) must not reach later frames.
            sf::Event event;
            while (RenderWindowUser::getWindow() && RenderWindowUser::getWindow()->pollEvent(event))
            {
            }
            return;
        }
        RenderWindowUser::instance()->closeWindow();
    }
    ScopedTestWindow(const ScopedTestWindow&) = delete;
    ScopedTestWindow& operator=(const ScopedTestWindow&) = delete;

private:
    bool opened_ = false;
};
