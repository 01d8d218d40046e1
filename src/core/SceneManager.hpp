#pragma once

#include "core/Singleton.hpp"

#include <memory>
#include <vector>

class Scene;

/// Stack of scenes; only the top runs. Push and pop requested during a frame wait for the next
/// update, so a scene is never destroyed while its own objects are running.
class SceneManager : public Singleton<SceneManager>
{
public:
    ~SceneManager();

    /// Takes ownership; applied at once when the stack is empty, else at the next update.
    void push(std::unique_ptr<Scene> scene);
    void requestPop();
    bool hasScenes() const { return !stack_.empty(); }
    std::size_t size() const { return stack_.size(); }
    Scene* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }

    /// Applies pending changes, then updates and draws the top scene.
    void update();
    void popAll();

private:
    friend class Singleton<SceneManager>;
    SceneManager() = default;

    void applyPending();
    void popTop();

    std::vector<std::unique_ptr<Scene>> stack_;
    std::unique_ptr<Scene> pending_;
    bool popRequested_ = false;
};
