#pragma once

#include <SFML/Window/Event.hpp>

#include <memory>
#include <vector>

class FrameHook;
class StackedScene;
class Camera;
class EventHandler;
class Input;
class RenderWindowUser;
class SceneManager;
class ImageManager;

/// Entry point's object: singletons, the window, the first scene and the frame loop.
class Application
{
public:
    Application(int argc, char** argv);

    /// Opens the window and pushes the first scene, which the caller builds.
    void init(std::unique_ptr<StackedScene> firstScene);
    void run();
    void shutdown();

    /// Singletons and the first scene without opening a window, for headless tools and tests;
    /// the camera is fitted to the game's 800 by 600.
    void initHeadless(std::unique_ptr<StackedScene> firstScene);
    /// One frame of the loop; events given here arrive as if the window had sent them.
    void runFrame(const std::vector<sf::Event>& injected = {});
    /// Runs the hook's work in every frame from now on; the caller keeps it alive while frames run.
    void addFrameHook(FrameHook* hook) { frameHooks_.push_back(hook); }

private:
    void acquireSingletons();
    void createWindow();

    Camera* camera_ = nullptr;
    Input* input_ = nullptr;
    EventHandler* eventHandler_ = nullptr;
    RenderWindowUser* windowUser_ = nullptr;
    SceneManager* sceneManager_ = nullptr;
    ImageManager* imageManager_ = nullptr;
    std::vector<FrameHook*> frameHooks_;
};
