#include "scenes/TestScene.hpp"

#include "effects/Effects.hpp"
#include "hud/HUD.hpp"
#include "scenes/HotkeyHandler.hpp"

namespace Scenes::Test
{

TestScene::TestScene() = default;

TestScene::~TestScene() = default;

void TestScene::onEnter()
{
    createWorld();
    levelLoader_.setOwner(this);
    levelLoader_.loadLevel(levelFile_);
    Effects::addTo(*this);
    if (!withHud_)
        return;
    addObject(std::make_unique<HUD>());
    addObject(std::make_unique<HotkeyHandler>());
}

void TestScene::onExit() { destroyWorld(); }

void TestScene::onUpdate() { stepPhysics(); }

} // namespace Scenes::Test
