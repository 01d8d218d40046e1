/*
 * Runs a PauseMenu opened at construction and asks to be popped once it unpauses.
 */
#include "scenes/PauseScene.hpp"

#include "core/SceneManager.hpp"

PauseScene::PauseScene(PauseMenu::Actions actions, PauseMenu::LevelFiles levels)
    : menu_(std::move(actions), std::move(levels))
{
    menu_.pause();
}

void PauseScene::update()
{
    menu_.update();
    if (!menu_.isPaused())
        getManager()->requestPop(this);
}
