/*
 * Applies scene stack changes between frames: push and the pop requests only record a pending
 * scene and the lowest place to pop, and applyPending carries them out at the start of each
 * update, pops before the push.
 */
#include "core/SceneManager.hpp"

#include "core/RenderWindowUser.hpp"

#include <algorithm>

SceneManager::~SceneManager() { popAll(); }

void SceneManager::push(std::unique_ptr<StackedScene> scene)
{
    // A scene replaced in the slot before it was ever entered is simply released.
    pending_ = std::move(scene);
    // An empty stack has no running frame to wait for, so the first scene enters at once.
    if (stack_.empty())
        applyPending();
}

void SceneManager::requestPop() { requestPop(top()); }

void SceneManager::requestPop(const StackedScene* scene)
{
    for (std::size_t place = 0; place < stack_.size(); ++place)
        if (stack_[place].get() == scene)
            popFrom_ = std::min(popFrom_.value_or(place), place);
}

void SceneManager::update()
{
    applyPending();
    if (stack_.empty())
        return;
    if (stack_.back()->isFinished())
    {
        // A finished top only requests its own pop, so nothing updates or draws this frame and the
        // pop lands at the next update.
        requestPop();
        return;
    }
    // With three scenes where only the top lets the one below update, this is 1, and places 2 then
    // 1 update.
    const std::size_t updated = lowestRunning(&StackedScene::updatesBelow);
    for (std::size_t place = stack_.size(); place-- > updated;)
        stack_[place]->update();
    RenderWindowUser::instance()->applyCamera();
    for (std::size_t place = lowestRunning(&StackedScene::drawsBelow); place < stack_.size(); ++place)
        stack_[place]->draw();
}

std::size_t SceneManager::lowestRunning(bool (StackedScene::*letsBelow)() const) const
{
    // Needs a non-empty stack; update returns before reaching here when it is empty.
    std::size_t place = stack_.size() - 1;
    while (place > 0 && (stack_[place].get()->*letsBelow)())
        --place;
    return place;
}

void SceneManager::popAll()
{
    while (!stack_.empty())
        popTop();
    popFrom_.reset();
    pending_.reset();
}

void SceneManager::applyPending()
{
    if (popFrom_)
    {
        const std::size_t from = *popFrom_;
        popFrom_.reset();
        const bool popped = from < stack_.size();
        while (stack_.size() > from)
            popTop();
        // Only a pop that removed something uncovers the scene now on top.
        if (popped && !stack_.empty())
            stack_.back()->onUncovered();
    }
    if (pending_)
    {
        if (!stack_.empty())
            stack_.back()->onCovered();
        stack_.push_back(std::move(pending_));
        StackedScene* scene = stack_.back().get();
        // Set before onEnter so the content it creates can reach the manager.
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
