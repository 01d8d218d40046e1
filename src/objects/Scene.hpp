#pragma once

#include "core/StackedScene.hpp"
#include "objects/GameEvents.hpp"
#include "objects/Object.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

/// Owning list of objects, updated and drawn once per frame while on top of the scene stack.
/// Objects leave only by being marked dead (removed at the next update) or with the whole scene.
class Scene : public StackedScene
{
public:
    Scene() = default;
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Takes ownership, runs the object's load hook and hands back a borrowed pointer.
    template <class T>
    T* addObject(std::unique_ptr<T> object)
    {
        static_assert(std::is_base_of<Object, T>::value, "scenes hold Objects");
        T* borrowed = object.get();
        adopt(std::move(object));
        return borrowed;
    }

    // per frame, called by the scene stack
    void update() override;
    void draw() override;
    /// Removes and deletes every object, then runs onExit.
    void close() override;

    void finish() { finished_ = true; }
    bool isFinished() const override { return finished_; }
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    /// Dead objects that are still listed count too.
    int countObjectsOfType(int type) const;
    Object* findObject(const std::string& name) const;
    std::size_t getObjectCount() const { return objects_.size(); }
    Object* getObject(std::size_t index) const { return objects_[index].get(); }

    /// What happens in this scene, for whatever shows, plays or counts it.
    GameEvents& events() { return events_; }
    const GameEvents& events() const { return events_; }

    // scene hooks
    /// Right after the scene is pushed; creates its content.
    void onEnter() override {}
    /// After every object has been removed when the scene is popped.
    virtual void onExit() {}
    /// After the objects' updates, every frame.
    virtual void onUpdate() {}

private:
    void adopt(std::unique_ptr<Object> object);
    void removeDead();
    void sortByDepth();

    std::vector<std::unique_ptr<Object>> objects_;
    GameEvents events_;
    bool finished_ = false;
    bool paused_ = false;
};
