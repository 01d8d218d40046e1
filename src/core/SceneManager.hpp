#pragma once

#include "core/Singleton.hpp"
#include "core/StackedScene.hpp"

#include <memory>
#include <vector>

/// Stack of scenes; only the top runs. Push and pop requested during a frame wait for the next
/// update, so a scene is never destroyed while its own objects are running.
class SceneManager : public Singleton<SceneManager>
{
public:
    ~SceneManager();

    /// Takes ownership; applied at once when the stack is empty, else at the next update.
    void push(std::unique_ptr<StackedScene> scene);
    /// Pops the top scene at the next update; a push requested in the same frame lands on what is left.
    void requestPop();
    bool hasScenes() const { return !stack_.empty(); }
    std::size_t size() const { return stack_.size(); }
    StackedScene* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }

    /// Applies pending changes, then updates and draws the top scene.
    void update();
    /// Closes and deletes every scene at once, top first, and drops a pending push.
    void popAll();

private:
    friend class Singleton<SceneManager>;
    SceneManager() = default;

    void applyPending();
    void popTop();

    std::vector<std::unique_ptr<StackedScene>> stack_;
    std::unique_ptr<StackedScene> pending_;
    bool popRequested_ = false;
};
