#pragma once

#include "objects/GameEvent.hpp"

/// Whatever follows play through a scene's GameEvents: sound, effects, the HUD, the run log. For show and
/// for counting only: the game never asks a listener anything, so nothing it decides can depend on one.
class GameEventListener
{
public:
    virtual ~GameEventListener() = default;

    /// As the event happens, inside the step; must not add or remove listeners.
    virtual void onGameEvent(const GameEvent& event) = 0;
};
