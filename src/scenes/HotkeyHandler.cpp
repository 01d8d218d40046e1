#include "scenes/HotkeyHandler.hpp"

#include "core/Input.hpp"
#include "core/SceneManager.hpp"
#include "objects/PhysicalObject.hpp"
#include "objects/Scene.hpp"
#include "scenes/TestScene.hpp"

HotkeyHandler::HotkeyHandler() : Object("") { PhysicalObject::setDebugDrawAll(false); }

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
        manager->push(std::make_unique<Scenes::Test::TestScene>());
    }
}
