#pragma once

#include "game/level/CurrentLevel.hpp"
#include "game/level/LevelLoader.hpp"
#include "objects/PhysicalScene.hpp"
#include "scenes/GameRecorder.hpp"

#include <functional>
#include <memory>

class PauseMenu;

namespace Scenes::Test
{

/// The one playable scene: a physics world, the level, the HUD, the hotkeys and the pause menu.
class TestScene : public PhysicalScene
{
public:
    /// Reloads the weapon definitions; throws when they cannot be read.
    TestScene();
    ~TestScene() override;

    // per frame, called by the scene stack
    /// The pause menu first: while it holds the game, no object but those marked for it runs and the world
    /// takes no step.
    void update() override;
    /// The world, then the pause menu over it.
    void draw() override;

    void onEnter() override;
    /// Adds the game to the records unless the player's death already did.
    void onExit() override;
    void onUpdate() override;

    /// A fresh game on the current level from the next frame, as F5 and the menu's Restart start it.
    void restart();
    /// A fresh game on another level, which becomes the current one: F5 and Restart keep to it.
    void play(const std::string& levelFile);
    /// Asked first when the pause menu's Restart is chosen in any game scene: true when it took the restart
    /// over (a watched game restarts through its own input, so that its recording holds the restart). Null,
    /// as by default, or false: the menu restarts at once.
    static void setMenuRestart(std::function<bool()> handler);

    /// The level to read at onEnter (the current level when the scene was made); tools and tests may point it
    /// elsewhere first.
    void setLevelFile(const std::string& path) { levelFile_ = path; }
    const std::string& levelFile() const { return levelFile_; }
    /// Leaves out the HUD, hotkeys, pause menu and records, for headless runs that draw nothing.
    void setWithHud(bool on) { withHud_ = on; }
    /// Null without the HUD.
    const PauseMenu* getPauseMenu() const { return pauseMenu_.get(); }
    const GameRecorder& getRecorder() const { return recorder_; }

private:
    /// Puts the level's record under the game-over notices once the game is in the records.
    void showRecordOnNotices() const;
    void restartFromMenu();
    static std::function<bool()>& menuRestart();
    /// What the Level page does with a choice; nothing in a watched game.
    std::function<void(const std::string&)> levelChoice();
    /// What the New game page does with a difficulty it put in the settings.
    std::function<void()> newGameChoice();

    LevelLoader levelLoader_;
    std::string levelFile_ = CurrentLevel::file();
    bool withHud_ = true;
    std::unique_ptr<PauseMenu> pauseMenu_;
    GameRecorder recorder_;
};

} // namespace Scenes::Test
