#pragma once

class SceneManager;

/// What the scene stack needs of a scene; the scenes themselves live above the core.
class StackedScene
{
public:
    virtual ~StackedScene() = default;

    /// Runs one frame of the scene's objects and hooks.
    virtual void update() = 0;
    virtual void draw() = 0;
    /// Removes and deletes every object, then runs the exit hook.
    virtual void close() = 0;
    /// Right after the scene is pushed; creates its content.
    virtual void onEnter() {}
    virtual bool isFinished() const = 0;

    SceneManager* getManager() const { return manager_; }
    void setManager(SceneManager* manager) { manager_ = manager; }

private:
    SceneManager* manager_ = nullptr;
};
