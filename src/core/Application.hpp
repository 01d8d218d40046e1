#pragma once

class Camera;
class Clock;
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

    void init();
    void run();
    void shutdown();

    /// One frame of the loop; tools drive frames through it.
    void runFrame();

private:
    void acquireSingletons();
    void createWindow();

    Camera* camera_ = nullptr;
    Clock* clock_ = nullptr;
    Input* input_ = nullptr;
    EventHandler* eventHandler_ = nullptr;
    RenderWindowUser* windowUser_ = nullptr;
    SceneManager* sceneManager_ = nullptr;
    ImageManager* imageManager_ = nullptr;
};
