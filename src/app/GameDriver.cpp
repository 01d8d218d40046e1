#include "app/GameDriver.hpp"

#include "RotmarchVersion.hpp"
#include "autoplay/Bot.hpp"
#include "autoplay/RecordingFile.hpp"
#include "game/data/DifficultyScale.hpp"
#include "autoplay/RecordingHeader.hpp"
#include "autoplay/ScriptedInput.hpp"
#include "core/Application.hpp"
#include "core/EventHandler.hpp"
#include "core/Exception.hpp"
#include "core/Letterbox.hpp"
#include "core/MadeEvents.hpp"
#include "core/Random.hpp"
#include "core/RenderWindowUser.hpp"
#include "core/SoundRandom.hpp"
#include "prefs/PrefsFile.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/DisplayController.hpp"
#include "scenes/GameSession.hpp"

#include <cmath>
#include <random>
#include <utility>

namespace
{
bool isPress(const sf::Event& event, sf::Keyboard::Key key)
{
    return event.type == sf::Event::KeyPressed && event.key.code == key;
}

/// The window's mouse event with its place in the game's 800 by 600 screen units.
sf::Event inScreenUnits(sf::Event event)
{
    const Letterbox box(RenderWindowUser::getSize());
    auto convert = [&](int& x, int& y)
    {
        const sf::Vector2f screen = box.pixelToScreen({static_cast<float>(x), static_cast<float>(y)});
        x = static_cast<int>(std::lround(screen.x));
        y = static_cast<int>(std::lround(screen.y));
    };
    if (event.type == sf::Event::MouseMoved)
        convert(event.mouseMove.x, event.mouseMove.y);
    else if (event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased)
        convert(event.mouseButton.x, event.mouseButton.y);
    return event;
}

/// Pressed and let go in one frame: the menu sees the press, and nothing stays held over into it.
void tapEscape(std::vector<sf::Event>& events)
{
    events.push_back(MadeEvents::key(true, sf::Keyboard::Escape));
    events.push_back(MadeEvents::key(false, sf::Keyboard::Escape));
}

/// Keys held once the input has the events already in the stream.
std::vector<sf::Keyboard::Key> keysHeld(const Input& input, const std::vector<sf::Event>& stream)
{
    std::vector<bool> down(sf::Keyboard::KeyCount);
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key)
        down[key] = input.isKeyDown(key);
    for (const sf::Event& event : stream)
        if ((event.type == sf::Event::KeyPressed || event.type == sf::Event::KeyReleased) &&
            event.key.code >= 0 && event.key.code < sf::Keyboard::KeyCount)
            down[event.key.code] = event.type == sf::Event::KeyPressed;
    std::vector<sf::Keyboard::Key> held;
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key)
        if (down[key])
            held.push_back(static_cast<sf::Keyboard::Key>(key));
    return held;
}

std::vector<sf::Mouse::Button> buttonsHeld(const Input& input, const std::vector<sf::Event>& stream)
{
    std::vector<sf::Mouse::Button> held;
    for (const sf::Mouse::Button button : {sf::Mouse::Left, sf::Mouse::Right, sf::Mouse::Middle})
    {
        bool down = input.isMouseButtonDown(button);
        for (const sf::Event& event : stream)
            if ((event.type == sf::Event::MouseButtonPressed ||
                 event.type == sf::Event::MouseButtonReleased) &&
                event.mouseButton.button == button)
                down = event.type == sf::Event::MouseButtonPressed;
        if (down)
            held.push_back(button);
    }
    return held;
}
} // namespace

GameDriver::GameDriver(const GameOptions& options, const std::string& levelFile, GameSession& session,
                       PlayerFiles files, std::ostream& log)
    : watching_(options.isWatching()), replaying_(!options.replayFile.empty()), logging_(options.logRounds),
      out_(log), log_(options.logRounds ? log : nowhere_), session_(session), files_(files)
{
    if (replaying_)
        loadReplay(options, levelFile);
    else
        seed_ = options.seed ? *options.seed : std::random_device{}();
    if (options.bot)
        source_ = std::make_unique<Bot>();
    if (!options.recordFile.empty())
        recording_ =
            std::make_unique<RecordingFile>(options.recordFile, seed_, RecordingHeader::stampOf(levelFile),
                                            DifficultyScale::current());

    seedRandomForTests(seed_);
    // The sound's own generator too, as the sim seeds it.
    seedSoundRandomForTests(seed_);
    // A recording must aim alike in any window and in the sim; a bot aims in these units.
    Input::instance()->setCursorInScreenUnits(watching_ || recording_);
    if (watching_)
    {
        // The bot's games and replays are not the player's; a replay plays its player's pause menu too.
        files_.records.stopSaving();
        if (replaying_)
            files_.settings.stopSaving();
        session_.setMenuRestart([this] { return onMenuRestart(); });
    }
    if (logging_)
        out_ << "seed " << seed_ << std::endl;
    started_ = std::chrono::steady_clock::now();
}

GameDriver::~GameDriver()
{
    // The filter and the frame hook go with the application's singletons at its shutdown.
    if (watching_)
        session_.setMenuRestart(nullptr);
}

void GameDriver::loadReplay(const GameOptions& options, const std::string& levelFile)
{
    script_ = InputScript::loadFile(options.replayFile, "recording");
    const std::string mismatch =
        RecordingHeader::mismatch(script_, RecordingHeader::stampOf(levelFile), ROTMARCH_VERSION, true);
    if (!mismatch.empty())
        throw Exception(mismatch);
    seed_ = script_.getSeed().value_or(DEFAULT_SEED);
    DifficultyScale::setCurrent(script_.getDifficulty());
    lastFrame_ = script_.getFrames().value_or(DEFAULT_FRAMES);
    source_ = std::make_unique<ScriptedInput>(script_);
}

void GameDriver::attach(Application& application, DisplayController* display)
{
    display_ = display;
    if (display_ && (watching_ || recording_))
        display_->setReadsKeys(false);
    EventHandler::instance()->setFilter(this);
    application.addFrameHook(this);
    // A recording of no frames has nothing to show.
    if (replaying_ && lastFrame_ <= 0)
        EventHandler::instance()->requestQuit();
}

void GameDriver::finish()
{
    if (logging_)
    {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        log_.finish();
        out_ << RunLog::summary(log_.getTotals(), seconds) << std::endl;
    }
    if (!recording_)
        return;
    const std::string problem = recording_->write(frame_);
    if (!problem.empty())
        throw Exception("Could not write recording: " + recording_->path() + " (" + problem + ")");
}

std::vector<sf::Event> GameDriver::frameEvents(const std::vector<sf::Event>& windowEvents)
{
    if (!start_)
        start_ = Input::instance()->snapshot();
    return watching_ ? watcherFrame(windowEvents) : playerFrame(windowEvents);
}

std::vector<sf::Event> GameDriver::playerFrame(const std::vector<sf::Event>& windowEvents)
{
    std::vector<sf::Event> events;
    std::vector<sf::Event> stream;
    for (const sf::Event& event : windowEvents)
    {
        if (event.type == sf::Event::Closed)
            events.push_back(event);
        else if (!takesDisplayToggle(event))
            admitPlayerEvent(event, stream);
    }
    if (recording_)
        recording_->record(frame_, stream);
    events.insert(events.end(), stream.begin(), stream.end());
    ranStreamFrame_ = true;
    return events;
}

std::vector<sf::Event> GameDriver::watcherFrame(const std::vector<sf::Event>& windowEvents)
{
    std::vector<sf::Event> events;
    bool pauseWanted = false;
    for (const sf::Event& event : windowEvents)
        pauseWanted = handleWatcherEvent(event, events) || pauseWanted;
    if (held_)
    {
        // The watcher chose Restart: the menu closes first, as Esc closes it.
        if (closeMenu_)
            tapEscape(events);
        closeMenu_ = false;
        return events;
    }
    if (pauseWanted)
    {
        // Put aside before the Esc arrives: the menu's holding over of keys must not reach the stream.
        held_ = Input::instance()->snapshot();
        tapEscape(events);
        return events;
    }
    streamFrame(events);
    return events;
}

bool GameDriver::handleWatcherEvent(const sf::Event& event, std::vector<sf::Event>& events)
{
    if (event.type == sf::Event::Closed)
    {
        events.push_back(event);
        return false;
    }
    if (takesDisplayToggle(event))
        return false;
    if (isPress(event, sf::Keyboard::F5))
    {
        restartWatched();
        return false;
    }
    // The watcher works the pause menu with anything; the stream's own keys wait.
    if (held_)
    {
        events.push_back(inScreenUnits(event));
        return false;
    }
    // A pause menu the stream opened is the stream's to close.
    return isPress(event, sf::Keyboard::Escape) && !menuOpen();
}

void GameDriver::streamFrame(std::vector<sf::Event>& events)
{
    std::vector<sf::Event> stream = source_->eventsFor(frame_);
    restart_.addTo(frame_, stream);
    if (recording_)
        recording_->record(frame_, stream);
    events.insert(events.end(), stream.begin(), stream.end());
    ranStreamFrame_ = true;
}

bool GameDriver::takesDisplayToggle(const sf::Event& event)
{
    if (!watching_ && !recording_)
        return false;
    const bool toggle =
        isPress(event, sf::Keyboard::F11) || (isPress(event, sf::Keyboard::Enter) && event.key.alt);
    if (toggle && display_)
        display_->requestToggle();
    // Their releases are not the game's either.
    const bool release =
        event.type == sf::Event::KeyReleased &&
        (event.key.code == sf::Keyboard::F11 || (event.key.code == sf::Keyboard::Enter && event.key.alt));
    return toggle || release;
}

void GameDriver::admitPlayerEvent(const sf::Event& event, std::vector<sf::Event>& stream) const
{
    if (!recording_)
    {
        stream.push_back(event);
        return;
    }
    switch (event.type)
    {
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
        if (!InputScript::formatEvent({0, event}).empty())
            stream.push_back(inScreenUnits(event));
        break;
    case sf::Event::MouseMoved:
        // Only where the cursor ends up in a frame matters to the game.
        if (!stream.empty() && stream.back().type == sf::Event::MouseMoved)
            stream.pop_back();
        stream.push_back(inScreenUnits(event));
        break;
    case sf::Event::LostFocus:
    {
        // The format has no focus: what losing it does (letting go of everything, perhaps pausing) is said
        // in events it has.
        const Input& input = *Input::instance();
        const std::vector<sf::Keyboard::Key> keys = keysHeld(input, stream);
        const std::vector<sf::Mouse::Button> buttons = buttonsHeld(input, stream);
        for (const sf::Keyboard::Key key : keys)
            stream.push_back(MadeEvents::key(false, key));
        for (const sf::Mouse::Button button : buttons)
            stream.push_back(MadeEvents::button(false, button));
        if (files_.settings.settings().pauseOnFocusLoss && !menuOpen())
            tapEscape(stream);
        break;
    }
    default:
        // Gamepads, the wheel, typed text: the format has no words for them, so the game does not get them.
        break;
    }
}

void GameDriver::restartWatched()
{
    if (held_)
    {
        restartWanted_ = true;
        return;
    }
    if (replaying_)
        startReplayOver();
    else
        restart_.pressAt(frame_);
}

void GameDriver::startReplayOver()
{
    frame_ = 0;
    deathsHandled_ = log_.getTotals().deaths;
    source_ = std::make_unique<ScriptedInput>(script_);
    seedRandomForTests(seed_);
    seedSoundRandomForTests(seed_);
    Input::instance()->restore(*start_);
    // The fresh scene is made after the seeding, as the game's first one is.
    session_.restartGame();
}

void GameDriver::beforeDisplay()
{
    if (ranStreamFrame_)
    {
        ranStreamFrame_ = false;
        afterStreamFrame();
    }
    if (held_)
        endPauseWhenClosed();
}

void GameDriver::afterStreamFrame()
{
    log_.afterFrame(frame_);
    ++frame_;
    if (source_ && !replaying_ && log_.getTotals().deaths > deathsHandled_)
    {
        deathsHandled_ = log_.getTotals().deaths;
        restart_.pressAt(frame_ + BOT_RESTART_DELAY);
    }
    const std::uint64_t games = session_.gamesStarted();
    if (recording_ && gamesSeen_ > 0 && games != gamesSeen_)
    {
        const std::string problem = recording_->write(frame_);
        if (!problem.empty())
            PrefsFile::warn("could not write the recording " + recording_->path() + " (" + problem +
                            "); play goes on");
    }
    gamesSeen_ = games;
    if (replaying_ && frame_ >= lastFrame_)
        EventHandler::instance()->requestQuit();
}

void GameDriver::endPauseWhenClosed()
{
    if (menuOpen())
    {
        closeMenu_ = restartWanted_;
        return;
    }
    Input::instance()->restore(*held_);
    held_.reset();
    if (restartWanted_)
    {
        restartWanted_ = false;
        restartWatched();
    }
}

bool GameDriver::menuOpen() const { return session_.isMenuOpen(); }

bool GameDriver::onMenuRestart()
{
    // A pause menu of the stream's own restarts as it did when it was recorded.
    if (!held_)
        return false;
    restartWanted_ = true;
    return true;
}
