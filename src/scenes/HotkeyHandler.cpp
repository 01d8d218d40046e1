#include "scenes/HotkeyHandler.hpp"

#include "core/Input.hpp"
#include "core/SceneManager.hpp"
#include "objects/PhysicalObject.hpp"
#include "objects/Scene.hpp"
#include "scenes/TestScene.hpp"

#include <utility>

HotkeyHandler::HotkeyHandler(std::string levelFile) : Object(""), levelFile_(std::move(levelFile))
{
    PhysicalObject::setDebugDrawAll(false);
}

void HotkeyHandler::tick()
{
    Input* input = Input::instance();
    if (input->wasKeyPressed(sf::Keyboard::F9))
    {
        debugDrawOn = !debugDrawOn;
        PhysicalObject::setDebugDrawAll(debugDrawOn);
    }
    if (input->wasKeyPressed(sf::Keyboard::F5))
    {
        SceneManager* manager = getScene()->getManager();
        manager->requestPop();
        auto fresh = std::make_unique<Scenes::Test::TestScene>();
        fresh->setLevelFile(levelFile_);
        manager->push(std::move(fresh));
    }
}
