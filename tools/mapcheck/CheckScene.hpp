#pragma once

#include "objects/PhysicalScene.hpp"

/// The physics world a level is loaded into for checking; never on the scene stack, never stepped.
class CheckScene : public PhysicalScene
{
public:
    void onEnter() override { createWorld(); }
    void onExit() override { destroyWorld(); }
};
