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

    // the scenes around it
    /// Whether the scene below is drawn under this one (an overlay such as the pause menu).
    virtual bool drawsBelow() const { return false; }
    /// Whether the scene below still gets its update, after this one's, while this one is on top of it.
    virtual bool updatesBelow() const { return false; }
    /// A scene was pushed over this one, at the start of the frame it first runs in.
    virtual void onCovered() {}
    /// The scenes over this one were popped; it is the top again from this frame on.
    virtual void onUncovered() {}

    SceneManager* getManager() const { return manager_; }
    void setManager(SceneManager* manager) { manager_ = manager; }

private:
    SceneManager* manager_ = nullptr;
};
