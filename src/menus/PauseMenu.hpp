#pragma once

#include "menus/MenuInput.hpp"
#include "menus/MenuPainter.hpp"
#include "menus/MenuScreen.hpp"
#include "menus/PauseScreen.hpp"

#include <functional>
#include <memory>
#include <string>

/// Esc, the gamepad's Start or (when the setting is on) losing the window's focus stops the game under a
/// dimmed veil with the pause menu and its pages; Esc, Start or Resume lets it go on exactly where it
/// stopped. In the game it runs as a scene over the game's (scenes/PauseScene), opened when isWanted(); on its
/// own, update() also opens it and says whether the world may run.
class PauseMenu
{
public:
    /// What the menu's Restart and Quit do; the scene knows how.
    struct Actions
    {
        std::function<void()> restart;
        std::function<void()> quit;
        /// A fresh game on the level file the Level page chose.
        std::function<void(const std::string&)> play;
        /// A fresh game at the difficulty the New game page put in the settings; Restart when not given.
        std::function<void()> newGame;
    };

    /// The level files the Level page starts from.
    struct LevelFiles
    {
        /// The level of the game under the menu.
        std::string playing;
        /// Listed first.
        std::string defaultLevel;
    };

    explicit PauseMenu(Actions actions, LevelFiles levels = {});
    ~PauseMenu();
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    // per frame
    /// Reads this frame's input: pauses, runs the menu or resumes. False while the world must stand still,
    /// the frames of pausing and resuming included: the input that opened or closed the menu never reaches
    /// it.
    bool update();
    /// The veil and the page shown, over the frozen world; nothing while playing.
    void draw() const;

    /// Esc, Start, or the focus lost when the settings pause on it: what opens the menu this frame.
    static bool isWanted();
    /// Stops the game under the first page; what is held now does not work the menu until let go.
    void pause();

    bool isPaused() const { return paused_; }
    /// The page shown; null while playing.
    const MenuScreen* getScreen() const;

private:
    void resume();
    void apply(MenuAction action);
    void open(std::unique_ptr<MenuScreen> page);
    MenuScreen& current() const;

    void playChosenLevel();

    Actions actions_;
    LevelFiles levels_;
    MenuInput input_;
    MenuPainter painter_;
    std::unique_ptr<PauseScreen> first_;
    /// Level, Settings, Controls or Records, over the first page.
    std::unique_ptr<MenuScreen> page_;
    bool paused_ = false;
};
