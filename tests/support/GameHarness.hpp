#pragma once

#include "core/Application.hpp"
#include "game/level/LevelLoader.hpp"
#include "hud/PlayerNotices.hpp"
#include "objects/PhysicalScene.hpp"

#include <SFML/Window/Event.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Scenes::Test
{
class TestScene;
}

/// A physics world and the HUD's notices of the player's events, nothing else; objects are added by the test.
class SandboxScene : public PhysicalScene
{
public:
    void onEnter() override
    {
        createWorld();
        notices_ = std::make_unique<PlayerNotices>(*this);
    }
    void onExit() override { destroyWorld(); }
    void onUpdate() override { stepPhysics(); }

private:
    std::unique_ptr<PlayerNotices> notices_;
};

/// Drives real frames of a real scene without a window: the frame loop of the game with input
/// injected as window events. Starts from a clean input state, camera and random seed.
class GameHarness
{
public:
    explicit GameHarness(unsigned seed = 1);
    ~GameHarness();

    /// The real game scene on a level file (the shipped one by default).
    Scenes::Test::TestScene* startGame(const std::string& levelFile = LEVEL_FILE, bool withHud = true);
    /// An empty physics scene.
    SandboxScene* startSandbox();
    Scene* scene() const;

    /// Runs frames; events queued since the last frame arrive in the first of them.
    void frame(int count = 1);

    // input, delivered with the next frame
    void press(sf::Keyboard::Key key);
    void release(sf::Keyboard::Key key);
    void pressButton(sf::Mouse::Button button);
    void releaseButton(sf::Mouse::Button button);
    /// Cursor in window pixels.
    void moveCursor(int x, int y);
    /// A gamepad's button by SFML's number (see Gamepad).
    void pressPadButton(int button);
    void releasePadButton(int button);
    /// A gamepad's axis, -100 to 100.
    void movePadAxis(sf::Joystick::Axis axis, float position);
    void disconnectPad();
    void loseFocus();
    /// Events as a player made of code (the sim's bot) sends them.
    void send(const std::vector<sf::Event>& events);

    /// Writes a fixture file in a per-process temporary folder and returns its path.
    static std::string writeFile(const std::string& name, const std::string& contents);

private:
    Application application_;
    std::vector<sf::Event> queued_;
};
