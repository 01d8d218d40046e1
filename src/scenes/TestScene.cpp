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
#include "prefs/RecordKey.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/GameSession.hpp"
#include "scenes/HotkeyHandler.hpp"
#include "scenes/PauseScene.hpp"

namespace Scenes::Test
{

TestScene::TestScene(GameSession* session) : session_(session), recorder_("") {}

TestScene::~TestScene() = default;

void TestScene::onEnter()
{
    createWorld();
    levelLoader_.setOwner(this);
    levelLoader_.loadLevel(levelFile_);
    SoundEvents::instance()->setAmbient(true);
    Effects::addTo(*this);
    if (session_)
        session_->enter(this);
    if (!withHud_)
        return;
    recorder_ = GameRecorder(
        RecordsStore::recordsKey(RecordKey::forFile(levelFile_).tableName(), DifficultyScale::current()));
    addObject(std::make_unique<HUD>());
    addObject(std::make_unique<HotkeyHandler>([this] { restart(); }));
}

void TestScene::onExit()
{
    SoundEvents::instance()->setAmbient(false);
    SoundEvents::instance()->setPaused(false);
    if (withHud_)
        recorder_.finish();
    if (session_)
        session_->leave(this);
    destroyWorld();
}

void TestScene::update()
{
    if (withHud_ && !isPaused() && PauseMenu::isWanted())
        openPauseMenu();
    // Effects stop and the ambient loop dims while the menu is up.
    SoundEvents::instance()->setPaused(isPaused());
    PhysicalScene::update();
}

void TestScene::openPauseMenu()
{
    // Paused from this frame on, though the menu is on top only from the next.
    setPaused(true);
    auto pause = std::make_unique<PauseScene>(
        PauseMenu::Actions{[this] { restartFromMenu(); }, [] { EventHandler::instance()->requestQuit(); },
                           levelChoice(), newGameChoice()},
        PauseMenu::LevelFiles{levelFile_, LEVEL_FILE});
    pause_ = pause.get();
    getManager()->push(std::move(pause));
}

void TestScene::onUncovered()
{
    setPaused(false);
    pause_ = nullptr;
}

bool TestScene::isMenuOpen() const { return pause_ && pause_->isOpen(); }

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
    // A menu asked for in this very frame is still waiting to be pushed, and the fresh game takes its place.
    if (pause_ && !pause_->getManager())
        pause_ = nullptr;
    SceneManager* manager = getManager();
    // The menu over this game goes with it.
    manager->requestPop(this);
    manager->push(std::make_unique<TestScene>(session_));
}

void TestScene::play(const std::string& levelFile)
{
    CurrentLevel::set(levelFile);
    restart();
}

std::function<void(const std::string&)> TestScene::levelChoice()
{
    // A watched game's bot or recording plays on the level it started on: the page only shows the levels.
    if (session_ && session_->isDriven())
        return {};
    return [this](const std::string& level) { play(level); };
}

std::function<void()> TestScene::newGameChoice()
{
    // A watched game's bot or recording keeps the difficulty it started at.
    if (session_ && session_->isDriven())
        return [this] { restartFromMenu(); };
    return [this]
    {
        DifficultyScale::setCurrent(SettingsStore::instance()->settings().difficulty);
        restart();
    };
}

void TestScene::restartFromMenu()
{
    if (session_ && session_->handOverMenuRestart())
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
