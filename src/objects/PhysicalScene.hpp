#pragma once

#include "objects/Scene.hpp"

#include <box2d/box2d.h>

#include <memory>

/// One fixed physics step per frame.
constexpr float PHYSICS_TIME_STEP = 1.0f / 60.0f;

/// A scene with a physics world that is stepped once per frame and reports every listed
/// contact to both objects.
class PhysicalScene : public Scene
{
public:
    PhysicalScene();
    ~PhysicalScene() override;

    b2World* getWorld() const { return world_.get(); }
    void stepPhysics();
    /// Seconds the last world step took, without the contact walk; read by benchmarks.
    double getLastStepSeconds() const { return lastStepSeconds_; }

protected:
    /// Top-down world: no gravity, resting bodies may sleep.
    void createWorld();
    void destroyWorld();

private:
    std::unique_ptr<b2World> world_;
    double lastStepSeconds_ = 0.0;
};
