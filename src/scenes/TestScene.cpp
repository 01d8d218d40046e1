#include "scenes/TestScene.hpp"

namespace Scenes::Test
{

TestScene::TestScene() = default;

TestScene::~TestScene() = default;

void TestScene::onEnter() { createWorld(); }

void TestScene::onExit() { destroyWorld(); }

void TestScene::onUpdate() { stepPhysics(); }

} // namespace Scenes::Test
