#include "scenes/TestScene.hpp"

#include "actors/Player.hpp"
#include "core/EventHandler.hpp"
#include "core/SceneManager.hpp"
#include "core/SoundEvents.hpp"
#include "effects/Effects.hpp"
#include "game/data/DifficultyScale.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "hud/GameOverNotice.hpp"
#include "hud/HUD.hpp"
#include "menus/PauseMenu.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/HotkeyHandler.hpp"

namespace Scenes::Test
{

TestScene::TestScene() : recorder_("") {}

TestScene::~TestScene() = default;

void TestScene::onEnter()
{
    createWorld();
    levelLoader_.setOwner(this);
    levelLoader_.loadLevel(levelFile_);
    SoundEvents::instance()->setAmbient(true);
    Effects::addTo(*this);
    if (!withHud_)
        return;
    recorder_ = GameRecorder(RecordsStore::recordsKey(RecordsStore::levelKey(levelFile_), DifficultyScale::current()));
    addObject(std::make_unique<HUD>());
    addObject(std::make_unique<HotkeyHandler>([this] { restart(); }));
    pauseMenu_ = std::make_unique<PauseMenu>(
        PauseMenu::Actions{[this] { restartFromMenu(); }, [] { EventHandler::instance()->requestQuit(); },
                           levelChoice(), newGameChoice()},
        PauseMenu::LevelFiles{levelFile_, LEVEL_FILE});
}

void TestScene::onExit()
{
    SoundEvents::instance()->setAmbient(false);
    SoundEvents::instance()->setPaused(false);
    if (withHud_)
        recorder_.finish();
    destroyWorld();
}

void TestScene::update()
{
    const bool paused = pauseMenu_ && !pauseMenu_->update();
    setPaused(paused);
    // Effects stop and the ambient loop dims while the menu is up.
    SoundEvents::instance()->setPaused(paused);
    PhysicalScene::update();
}

void TestScene::draw()
{
    PhysicalScene::draw();
    if (pauseMenu_)
        pauseMenu_->draw();
}

void TestScene::onUpdate()
{
    if (isPaused())
        return;
    stepPhysics();
    if (!withHud_ || recorder_.isFinished())
        return;
    recorder_.afterStep(Player::currentPlayer, RoundCounter::current);
    if (recorder_.isFinished())
        showRecordOnNotices();
}

void TestScene::restart()
{
    SceneManager* manager = getManager();
    manager->requestPop();
    manager->push(std::make_unique<TestScene>());
}

void TestScene::play(const std::string& levelFile)
{
    CurrentLevel::set(levelFile);
    restart();
}

std::function<void(const std::string&)> TestScene::levelChoice()
{
    // A watched game's bot or recording plays on the level it started on: the page only shows the levels.
    if (menuRestart())
        return {};
    return [this](const std::string& level) { play(level); };
}

std::function<void()> TestScene::newGameChoice()
{
    // A watched game's bot or recording keeps the difficulty it started at.
    if (menuRestart())
        return [this] { restartFromMenu(); };
    return [this]
    {
        DifficultyScale::setCurrent(SettingsStore::instance()->settings().difficulty);
        restart();
    };
}

void TestScene::setMenuRestart(std::function<bool()> handler)
{
    menuRestart() = std::move(handler);
}

std::function<bool()>& TestScene::menuRestart()
{
    static std::function<bool()> handler;
    return handler;
}

void TestScene::restartFromMenu()
{
    if (menuRestart() && menuRestart()())
        return;
    restart();
}

void TestScene::showRecordOnNotices() const
{
    const std::string line =
        GameOverNotice::recordText(recorder_.getBestRoundBefore(), recorder_.isNewBest());
    const GameResult& result = recorder_.getResult();
    const std::string stats = GameOverNotice::statsText(result.kills, result.points, result.seconds);
    // Two blows in one step can each put up a notice; they are drawn over one another.
    for (std::size_t i = 0; i < getObjectCount(); ++i)
        if (auto* notice = dynamic_cast<GameOverNotice*>(getObject(i)))
        {
            notice->setRecordLine(line);
            notice->setStatsLine(stats);
        }
}

} // namespace Scenes::Test
