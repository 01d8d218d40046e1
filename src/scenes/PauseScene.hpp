#pragma once

#include "core/StackedScene.hpp"
#include "menus/PauseMenu.hpp"

/// The pause menu as a scene over the game: the game stays drawn under it and still gets its update, in which
/// only what works in the pause (F5, F9) runs and the world stands still. Pops itself once the menu closes.
class PauseScene : public StackedScene
{
public:
    /// Opens the menu at once: what is held in the frame that paused does not work it.
    PauseScene(PauseMenu::Actions actions, PauseMenu::LevelFiles levels);

    // per frame, called by the scene stack
    /// The menu reads the frame's input; once it has closed the scene asks to be popped.
    void update() override;
    /// The veil and the page; nothing in the frame that closed the menu.
    void draw() override { menu_.draw(); }
    void close() override {}
    bool isFinished() const override { return false; }
    bool drawsBelow() const override { return true; }
    bool updatesBelow() const override { return true; }

    bool isOpen() const { return menu_.isPaused(); }
    const PauseMenu& getMenu() const { return menu_; }

private:
    PauseMenu menu_;
};
