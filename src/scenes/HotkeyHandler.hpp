#pragma once

#include "objects/Object.hpp"

/// F9 toggles the physics shapes; F5 restarts with a fresh game scene on the current level.
class HotkeyHandler : public Object
{
public:
    /// Every new game starts with the shapes hidden.
    HotkeyHandler();

    bool isDebugDrawOn() const { return debugDrawOn; }

protected:
    void tick() override;

private:
    bool debugDrawOn = false;
};
