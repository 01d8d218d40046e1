/*
 * Wires the core singletons into one frame loop. init and initHeadless cache each singleton's
 * pointer, fit the camera, centre the cursor and push the first scene; only init opens a window.
 * Each frame clears the input's edges, pumps window events and then injected ones, runs the hooks,
 * clears the window and updates the scene stack. It then runs the hooks again before showing the
 * picture. run repeats frames until a quit is requested or no scene is left.
 */
#include "core/Application.hpp"

#include "core/Camera.hpp"
#include "core/EventHandler.hpp"
#include "core/FontManager.hpp"
#include "core/FrameHook.hpp"
#include "core/ImageManager.hpp"
#include "core/Input.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/SceneManager.hpp"
#include "core/StackedScene.hpp"

Application::Application(int, char**) {}

void Application::init(std::unique_ptr<StackedScene> firstScene)
{
    acquireSingletons();
    createWindow();
    sceneManager_->push(std::move(firstScene));
}

void Application::initHeadless(std::unique_ptr<StackedScene> firstScene)
{
    acquireSingletons();
    camera_->fitToWindow();
    input_->centreCursor();
    sceneManager_->push(std::move(firstScene));
}

void Application::acquireSingletons()
{
    camera_ = Camera::instance();
    eventHandler_ = EventHandler::instance();
    input_ = Input::instance();
    windowUser_ = RenderWindowUser::instance();
    sceneManager_ = SceneManager::instance();
    imageManager_ = ImageManager::instance();
}

void Application::createWindow()
{
    windowUser_->openWindow(800, 600, 32, "Rotmarch");
    windowUser_->setFramerateLimit(60);
    camera_->fitToWindow();
    input_->centreCursor();
}

void Application::run()
{
    while (!eventHandler_->shouldQuit() && sceneManager_->hasScenes())
        runFrame();
}

void Application::runFrame(const std::vector<sf::Event>& injected)
{
    // Edges go first, so pressed and released flags describe only this frame's events, the
    // injected ones included.
    input_->resetEdges();
    eventHandler_->pumpEvents();
    for (const sf::Event& event : injected)
        eventHandler_->handleEvent(event);
    for (FrameHook* hook : frameHooks_)
        hook->afterEvents();
    windowUser_->clear();
    sceneManager_->update();
    for (FrameHook* hook : frameHooks_)
        hook->beforeDisplay();
    windowUser_->display();
}

void Application::shutdown()
{
    // Scenes are popped before the caches are emptied, the window is closed and each singleton is
    // destroyed.
    sceneManager_->popAll();
    imageManager_->clear();
    FontManager::instance()->clear();
    windowUser_->closeWindow();
    Camera::destroyInstance();
    EventHandler::destroyInstance();
    Input::destroyInstance();
    RenderWindowUser::destroyInstance();
    SceneManager::destroyInstance();
    ImageManager::destroyInstance();
    FontManager::destroyInstance();
}
