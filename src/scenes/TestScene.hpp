#pragma once

#include "game/level/CurrentLevel.hpp"
#include "game/level/LevelLoader.hpp"
#include "objects/PhysicalScene.hpp"

namespace Scenes::Test
{

/// The one playable scene: a physics world, the level, the HUD and the hotkeys.
class TestScene : public PhysicalScene
{
public:
    /// Reloads the weapon definitions; throws when they cannot be read.
    TestScene();
    ~TestScene() override;

    void onEnter() override;
    void onExit() override;
    void onUpdate() override;

    /// The level to read at onEnter (the current level when the scene was made); tools and tests may point it
    /// elsewhere first.
    void setLevelFile(const std::string& path) { levelFile_ = path; }
    const std::string& levelFile() const { return levelFile_; }
    /// Leaves out the HUD and hotkeys, for headless runs that draw nothing.
    void setWithHud(bool on) { withHud_ = on; }

private:
    LevelLoader levelLoader_;
    std::string levelFile_ = CurrentLevel::file();
    bool withHud_ = true;
};

} // namespace Scenes::Test
