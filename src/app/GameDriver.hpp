#pragma once

#include "app/GameOptions.hpp"
#include "app/PlayerFiles.hpp"
#include "autoplay/InputScript.hpp"
#include "autoplay/RestartPress.hpp"
#include "autoplay/RunLog.hpp"
#include "core/EventFilter.hpp"
#include "core/FrameHook.hpp"
#include "core/Input.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class Application;
class DisplayController;
class GameSession;
class InputSource;
class RecordingFile;

/// Runs a game in the window for the bot (--bot) or a recording (--replay), or records the player's
/// (--record); seeds it (--seed) and logs it as rotmarch-sim does (--log-rounds).
///
/// The game's input is a stream of frames, as in rotmarch-sim: each frame the bot or the recording gives its
/// events, and only those reach the game, so that the game is the sim's frame for frame. The watcher's keys
/// stay out of it: Esc pauses the stream and opens the pause menu; the input is put aside meanwhile and put
/// back when the menu closes, so the stream goes on as if there had been no pause. F11 or Alt+Enter switches
/// fullscreen, closing the window ends the game, and F5 or the menu's Restart starts over: the bot's game
/// through an F5 in its stream (so that a recording of it holds the restart), a replay from its first frame.
///
/// A recorded player's input is the stream itself, pause menu included: the window's events that the format
/// has words for reach the game and the file alike, the cursor in the game's screen units; others are
/// dropped, and losing the focus becomes the releases of what was held (and Esc, when the settings pause on
/// it). Restarts are F5 or the menu's Restart in the stream, and the file is written whole at each.
class GameDriver : public EventFilter, public FrameHook
{
public:
    /// Frames the game-over notice stays up before the bot plays again.
    static constexpr std::int64_t BOT_RESTART_DELAY = 300;
    /// As rotmarch-sim: for recordings that lack a seed or a frame count.
    static constexpr std::uint32_t DEFAULT_SEED = 1;
    static constexpr std::int64_t DEFAULT_FRAMES = 3600;

    /// Before the window opens: loads and checks the replay, creates the recording file and seeds the game;
    /// throws Exception with a one-line message. `levelFile` is the level in play; the session is the one the
    /// games are made with, and outlives the driver, as the player's files do (a watched game saves neither
    /// its records nor, for a replay, its settings); the log goes to `log` when the options ask for it.
    GameDriver(const GameOptions& options, const std::string& levelFile, GameSession& session,
               PlayerFiles files, std::ostream& log);
    ~GameDriver() override;
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    /// Becomes the window's event filter and a frame hook; fullscreen toggles go to the display, when given.
    void attach(Application& application, DisplayController* display);
    /// After the last frame: writes the recording and the log's summary. Throws Exception when the recording
    /// cannot be written.
    void finish();

    // per frame
    std::vector<sf::Event> frameEvents(const std::vector<sf::Event>& windowEvents) override;
    /// After the frame's update: logs it, writes the recording at a restart, restarts the bot after a death,
    /// ends a replay at its last frame and ends the watcher's pause once the menu has closed.
    void beforeDisplay() override;

    std::uint32_t getSeed() const { return seed_; }
    /// Frames of the stream run so far.
    std::int64_t getFrame() const { return frame_; }
    bool isWatcherPaused() const { return held_.has_value(); }
    const RunLog& getLog() const { return log_; }

private:
    void loadReplay(const GameOptions& options, const std::string& levelFile);
    /// The player's own frame: the window's events, those a recording cannot hold left out.
    std::vector<sf::Event> playerFrame(const std::vector<sf::Event>& windowEvents);
    /// The bot's or the recording's frame, or, while the watcher's menu is up, the watcher's.
    std::vector<sf::Event> watcherFrame(const std::vector<sf::Event>& windowEvents);
    /// The player's window events that the game gets and the recording keeps.
    void admitPlayerEvent(const sf::Event& event, std::vector<sf::Event>& stream) const;
    /// A watcher's window event; true when it asks for the pause.
    bool handleWatcherEvent(const sf::Event& event, std::vector<sf::Event>& events);
    void streamFrame(std::vector<sf::Event>& events);
    bool takesDisplayToggle(const sf::Event& event);
    /// F5 or the menu's Restart while watching.
    void restartWatched();
    /// A replay from its first frame, as when the game started.
    void startReplayOver();
    void afterStreamFrame();
    void endPauseWhenClosed();
    bool menuOpen() const;
    bool onMenuRestart();

    bool watching_ = false;
    bool replaying_ = false;
    std::uint32_t seed_ = DEFAULT_SEED;
    std::unique_ptr<InputSource> source_;
    InputScript script_;
    std::int64_t lastFrame_ = -1;
    std::unique_ptr<RecordingFile> recording_;
    std::ostream nowhere_{nullptr};
    bool logging_ = false;
    std::ostream& out_;
    RunLog log_;
    std::chrono::steady_clock::time_point started_;
    DisplayController* display_ = nullptr;

    std::int64_t frame_ = 0;
    bool ranStreamFrame_ = false;
    RestartPress restart_;
    std::int64_t deathsHandled_ = 0;
    GameSession& session_;
    PlayerFiles files_;
    /// The session's count of games at the last stream frame; a new count is a restart.
    std::uint64_t gamesSeen_ = 0;

    /// The input as a fresh game has it, for a replay that starts over.
    std::optional<Input> start_;
    /// The stream's input while the watcher's pause menu is up.
    std::optional<Input> held_;
    bool restartWanted_ = false;
    bool closeMenu_ = false;
};
