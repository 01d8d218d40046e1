#pragma once

#include "objects/Object.hpp"

#include <functional>

/// F9 toggles the physics shapes; F5 restarts with a fresh game scene on the current level. Both work in the
/// pause menu too.
class HotkeyHandler : public Object
{
public:
    /// Every new game starts with the shapes hidden; restart starts the fresh game.
    explicit HotkeyHandler(std::function<void()> restart);

protected:
    void tick() override;

private:
    std::function<void()> restart_;
    bool debugDrawOn_ = false;
};
