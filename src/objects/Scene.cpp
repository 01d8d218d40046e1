#include "objects/Scene.hpp"

Scene::~Scene()
{
    // Objects normally went in close(); release any left without their hooks.
    objects_.clear();
}

void Scene::adopt(std::unique_ptr<Object> object)
{
    if (!object->getScene())
        object->setScene(this);
    objects_.push_back(std::move(object));
    objects_.back()->onAdded();
}

void Scene::update()
{
    removeDead();
    // Length re-read every step: objects added during the pass get their update in it.
    for (std::size_t i = 0; i < objects_.size(); ++i)
    {
        Object* object = objects_[i].get();
        if (object->isDead())
            continue;
        if (paused_ && !object->getUpdateWhenPaused())
            continue;
        object->update();
    }
    onUpdate();
    events_.raise(FrameEnded{});
}

void Scene::draw()
{
    sortByDepth();
    for (std::size_t i = 0; i < objects_.size(); ++i)
    {
        Object* object = objects_[i].get();
        if (object->isVisible())
            object->render();
    }
}

void Scene::close()
{
    for (std::size_t i = 0; i < objects_.size(); ++i)
    {
        objects_[i]->onRemoved();
        objects_[i].reset();
    }
    objects_.clear();
    onExit();
}

int Scene::countObjectsOfType(int type) const
{
    int count = 0;
    for (const auto& object : objects_)
        if (object && object->getType() == type)
            ++count;
    return count;
}

Object* Scene::findObject(const std::string& name) const
{
    for (const auto& object : objects_)
        if (object && object->getName() == name)
            return object.get();
    return nullptr;
}

void Scene::removeDead()
{
    // Unload hooks run while the list is being compacted; the lookups above skip the gaps.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i)
    {
        if (objects_[i]->isDead())
        {
            objects_[i]->onRemoved();
            objects_[i].reset();
        }
        else
        {
            if (kept != i)
                objects_[kept] = std::move(objects_[i]);
            ++kept;
        }
    }
    objects_.resize(kept);
}

void Scene::sortByDepth()
{
    // Insertion sort: stable, allocation-free, and linear on the nearly sorted list of each frame.
    for (std::size_t i = 1; i < objects_.size(); ++i)
    {
        if (objects_[i - 1]->getDepth() <= objects_[i]->getDepth())
            continue;
        std::unique_ptr<Object> moving = std::move(objects_[i]);
        const int depth = moving->getDepth();
        std::size_t j = i;
        while (j > 0 && objects_[j - 1]->getDepth() > depth)
        {
            objects_[j] = std::move(objects_[j - 1]);
            --j;
        }
        objects_[j] = std::move(moving);
    }
}
