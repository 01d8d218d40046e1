#pragma once

#include "objects/PhysicalScene.hpp"

namespace Scenes::Test
{

/// The one playable scene: a physics world, the level, the HUD and the hotkeys.
class TestScene : public PhysicalScene
{
public:
    TestScene();
    ~TestScene() override;

    void onEnter() override;
    void onExit() override;
    void onUpdate() override;
};

} // namespace Scenes::Test
