/*
 * Drives a headless application one frame at a time for tests. The constructor clears global state
 * left by earlier tests, and startGame and startSandbox hand a scene to the application. The input
 * methods queue SFML events, and frame delivers the queue in the next frame. The destructor pops
 * the scenes and clears held input so the next harness starts clean.
 */
#include "support/GameHarness.hpp"

#include "core/Camera.hpp"
#include "core/Input.hpp"
#include "core/MadeEvents.hpp"
#include "core/Random.hpp"
#include "core/SceneManager.hpp"
#include "objects/PhysicalObject.hpp"
#include "scenes/TestScene.hpp"
#include "support/MenuEvents.hpp"

#include <filesystem>
#include <fstream>
#include <unistd.h>

GameHarness::GameHarness(unsigned seed) : application_(0, nullptr)
{
    // Seeded so two harnesses with the same seed play the same game.
    seedRandomForTests(seed);
    SceneManager::instance()->popAll();
    // Fresh: held keys, the cursor and the device that aims do not leak in from the test before.
    Input::destroyInstance();
    // The camera is a global and gets a fixed view for each harness.
    Camera::instance()->setCenter(500.0f, 500.0f);
    Camera::instance()->setSize(1000.0f, 1000.0f);
    PhysicalObject::setDebugDrawAll(false);
}

GameHarness::~GameHarness()
{
    SceneManager::instance()->popAll();
    Input::instance()->resetEdges();
    Input::instance()->clearLiveState();
}

Scenes::Test::TestScene* GameHarness::startGame(const std::string& levelFile, bool withHud)
{
    auto scene = std::make_unique<Scenes::Test::TestScene>();
    scene->setLevelFile(levelFile);
    scene->setWithHud(withHud);
    Scenes::Test::TestScene* borrowed = scene.get();
    // The application owns the scene; the returned pointer stays valid until the scene is popped.
    application_.initHeadless(std::move(scene));
    return borrowed;
}

SandboxScene* GameHarness::startSandbox()
{
    auto scene = std::make_unique<SandboxScene>();
    SandboxScene* borrowed = scene.get();
    application_.initHeadless(std::move(scene));
    return borrowed;
}

Scene* GameHarness::scene() const { return SceneManager::instance()->topmost<Scene>(); }

void GameHarness::frame(int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Queued events go to the first frame only; later frames of the same call get none, while
        // held keys stay held.
        application_.runFrame(queued_);
        queued_.clear();
    }
}

void GameHarness::press(sf::Keyboard::Key key) { queued_.push_back(MadeEvents::key(true, key)); }
void GameHarness::release(sf::Keyboard::Key key) { queued_.push_back(MadeEvents::key(false, key)); }
void GameHarness::pressButton(sf::Mouse::Button button)
{
    queued_.push_back(MadeEvents::button(true, button));
}
void GameHarness::releaseButton(sf::Mouse::Button button)
{
    queued_.push_back(MadeEvents::button(false, button));
}

void GameHarness::moveCursor(int x, int y) { queued_.push_back(MadeEvents::cursor({x, y})); }

// The pad's events are the menus' tests' own (MenuEvents), so both speak of a pad alike.
void GameHarness::pressPadButton(int button) { queued_.push_back(MenuEvents::pad(static_cast<unsigned>(button))); }
void GameHarness::releasePadButton(int button)
{
    queued_.push_back(MenuEvents::pad(static_cast<unsigned>(button), false));
}
void GameHarness::movePadAxis(sf::Joystick::Axis axis, float position)
{
    queued_.push_back(MenuEvents::axis(axis, position));
}

void GameHarness::disconnectPad()
{
    sf::Event event;
    event.type = sf::Event::JoystickDisconnected;
    // Pad 0 disconnects.
    event.joystickConnect = {0};
    queued_.push_back(event);
}

void GameHarness::loseFocus()
{
    sf::Event event;
    event.type = sf::Event::LostFocus;
    queued_.push_back(event);
}

void GameHarness::send(const std::vector<sf::Event>& events)
{
    queued_.insert(queued_.end(), events.begin(), events.end());
}

std::string GameHarness::writeFile(const std::string& name, const std::string& contents)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rotmarch-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary) << contents;
    return file.string();
}
