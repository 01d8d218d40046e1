#include "core/SceneManager.hpp"

#include "core/RenderWindowUser.hpp"

SceneManager::~SceneManager() { popAll(); }

void SceneManager::push(std::unique_ptr<StackedScene> scene)
{
    // A scene replaced in the slot before it was ever entered is simply released.
    pending_ = std::move(scene);
    if (stack_.empty())
        applyPending();
}

void SceneManager::requestPop() { popRequested_ = true; }

void SceneManager::update()
{
    applyPending();
    if (stack_.empty())
        return;
    StackedScene* scene = stack_.back().get();
    if (scene->isFinished())
    {
        popRequested_ = true;
        return;
    }
    scene->update();
    RenderWindowUser::instance()->applyCamera();
    scene->draw();
}

void SceneManager::popAll()
{
    while (!stack_.empty())
        popTop();
    popRequested_ = false;
    pending_.reset();
}

void SceneManager::applyPending()
{
    if (popRequested_)
    {
        if (!stack_.empty())
            popTop();
        popRequested_ = false;
    }
    if (pending_)
    {
        stack_.push_back(std::move(pending_));
        StackedScene* scene = stack_.back().get();
        scene->setManager(this);
        scene->onEnter();
    }
}

void SceneManager::popTop()
{
    // Close before taking it off the stack: objects may still ask for their manager.
    stack_.back()->close();
    stack_.pop_back();
}
