#pragma once

#include "objects/Object.hpp"

#include <string>

/// F9 toggles the physics shapes; F5 restarts with a fresh game scene on the same level.
class HotkeyHandler : public Object
{
public:
    /// Every new game starts with the shapes hidden.
    explicit HotkeyHandler(std::string levelFile);

    bool isDebugDrawOn() const { return debugDrawOn; }

protected:
    void tick() override;

private:
    bool debugDrawOn = false;
    std::string levelFile_;
};
