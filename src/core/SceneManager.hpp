#pragma once

#include "core/Singleton.hpp"
#include "core/StackedScene.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

/// Stack of scenes. The top runs; each scene says whether the one below it still updates and draws under
/// it, so an overlay (the pause menu) sits over a game that stays in view. Push and pop requested during a
/// frame wait for the next update, so a scene is never destroyed while its own objects are running.
class SceneManager : public Singleton<SceneManager>
{
public:
    ~SceneManager();

    /// Takes ownership; applied at once when the stack is empty, else at the next update.
    void push(std::unique_ptr<StackedScene> scene);
    /// Pops the top scene at the next update; a push requested in the same frame lands on what is left.
    void requestPop();
    /// Pops the scene and every scene over it at the next update (a game goes with its pause menu).
    void requestPop(const StackedScene* scene);
    bool hasScenes() const { return !stack_.empty(); }
    std::size_t size() const { return stack_.size(); }
    StackedScene* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// The highest scene of the kind, null when there is none: the world under an overlay.
    template <class T> T* topmost() const
    {
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
            if (T* scene = dynamic_cast<T*>(it->get()))
                return scene;
        return nullptr;
    }

    /// Applies pending changes, then updates the top scene and those below it that it lets run (top
    /// first), and draws them bottom up.
    void update();
    /// Closes and deletes every scene at once, top first, and drops a pending push.
    void popAll();

private:
    friend class Singleton<SceneManager>;
    SceneManager() = default;

    void applyPending();
    void popTop();
    /// The lowest scene that runs under the top one, by the rule asked of each scene on the way down.
    std::size_t lowestRunning(bool (StackedScene::*letsBelow)() const) const;

    std::vector<std::unique_ptr<StackedScene>> stack_;
    std::unique_ptr<StackedScene> pending_;
    /// Scenes from this place up are popped at the next update.
    std::optional<std::size_t> popFrom_;
};
