/*
 * Owns the scene's gravity-free physics world and advances it by one fixed step per frame. After
 * each step it walks the world's contact list and calls onContact on both objects of each pair.
 * This relies on every fixture having been made through PhysicalObject::createFixture.
 */
#include "objects/PhysicalScene.hpp"

#include "objects/PhysicalObject.hpp"

#include <chrono>

PhysicalScene::PhysicalScene() = default;

PhysicalScene::~PhysicalScene() = default;

void PhysicalScene::createWorld()
{
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world_->SetAllowSleeping(true);
}

void PhysicalScene::destroyWorld() { world_.reset(); }

void PhysicalScene::stepPhysics()
{
    if (!world_)
        return;
    const auto started = std::chrono::steady_clock::now();
    world_->Step(PHYSICS_TIME_STEP, 10, 10);
    // Only the world step is timed; the contact callbacks are left out of the measurement.
    lastStepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    world_->ClearForces();
    // Box2D lists every pair whose bounding boxes overlap, whether touching or not, so each
    // handler gets the contact to check for itself.
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext())
    {
        b2Fixture* fixtureA = contact->GetFixtureA();
        b2Fixture* fixtureB = contact->GetFixtureB();
        auto* a = static_cast<PhysicalObject*>(PhysicalObject::objectOf(fixtureA));
        auto* b = static_cast<PhysicalObject*>(PhysicalObject::objectOf(fixtureB));
        a->onContact(b, fixtureB, contact);
        b->onContact(a, fixtureA, contact);
    }
}
