#pragma once

#include "game/level/CurrentLevel.hpp"
#include "game/level/LevelLoader.hpp"
#include "objects/PhysicalScene.hpp"
#include "scenes/GameRecorder.hpp"

#include <functional>
#include <memory>

class GameSession;
class PauseScene;

namespace Scenes::Test
{

/// The one playable scene: a physics world, the level, the HUD and the hotkeys. Esc, Start or the focus lost
/// pushes the pause menu over it as a scene of its own.
class TestScene : public PhysicalScene
{
public:
    /// The session is the run's (null for tools and tests that have none) and goes on to every restart.
    explicit TestScene(GameSession* session = nullptr);
    ~TestScene() override;

    // per frame, called by the scene stack
    /// Pushes the pause menu when it is wanted. Under the menu no object but those marked for it runs and
    /// the world takes no step, from the frame that paused to the one that resumed.
    void update() override;

    void onEnter() override;
    /// Adds the game to the records unless the player's death already did.
    void onExit() override;
    void onUpdate() override;
    /// The pause menu closed: play goes on from the next update.
    void onUncovered() override;

    /// A fresh game on the current level from the next frame, as F5 and the menu's Restart start it.
    void restart();
    /// A fresh game on another level, which becomes the current one: F5 and Restart keep to it.
    void play(const std::string& levelFile);

    /// The level to read at onEnter (the current level when the scene was made); tools and tests may point it
    /// elsewhere first.
    void setLevelFile(const std::string& path) { levelFile_ = path; }
    const std::string& levelFile() const { return levelFile_; }
    /// Leaves out the HUD, hotkeys, pause menu and records, for headless runs that draw nothing.
    void setWithHud(bool on) { withHud_ = on; }
    /// Whether the pause menu over this game is open (never without the HUD).
    bool isMenuOpen() const;
    const GameRecorder& getRecorder() const { return recorder_; }

private:
    /// Puts the level's record under the game-over notices once the game is in the records.
    void showRecordOnNotices() const;
    void openPauseMenu();
    void restartFromMenu();
    /// What the Level page does with a choice; nothing in a watched game.
    std::function<void(const std::string&)> levelChoice();
    /// What the New game page does with a difficulty it put in the settings.
    std::function<void()> newGameChoice();

    GameSession* session_ = nullptr;
    /// The menu this game pushed over itself, until it is popped; owned by the scene stack.
    PauseScene* pause_ = nullptr;
    LevelLoader levelLoader_;
    std::string levelFile_ = CurrentLevel::file();
    bool withHud_ = true;
    GameRecorder recorder_;
};

} // namespace Scenes::Test
