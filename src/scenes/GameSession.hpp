#pragma once

#include <cstdint>
#include <functional>

namespace Scenes::Test
{
class TestScene;
}

/// What the games of one run share, made once at the start and handed from each game to the next: whether a
/// driver (a watched or replayed game) has a say in the pause menu's Restart, and the game in play, so that
/// the driver can see its menu and restart it without reaching into the scene stack.
class GameSession
{
public:
    /// Asked first when the pause menu's Restart is chosen: true when it took the restart over (a watched
    /// game restarts through its own input, so that its recording holds the restart). Empty, as by default,
    /// or false: the menu restarts at once.
    void setMenuRestart(std::function<bool()> handler) { menuRestart_ = std::move(handler); }
    /// A driver keeps its game on the level it started on: the Level page only shows the levels.
    bool isDriven() const { return static_cast<bool>(menuRestart_); }
    /// True when the driver took the menu's Restart over.
    bool handOverMenuRestart() const { return menuRestart_ && menuRestart_(); }

    /// Whether the game in play shows its pause menu.
    bool isMenuOpen() const;
    /// A fresh game on the current level from the next frame, as F5 starts it; nothing between games.
    void restartGame();
    /// Games entered so far: a new count means the game in play was replaced.
    std::uint64_t gamesStarted() const { return gamesStarted_; }

    // called by the games themselves
    void enter(Scenes::Test::TestScene* game);
    void leave(const Scenes::Test::TestScene* game);

private:
    std::function<bool()> menuRestart_;
    Scenes::Test::TestScene* game_ = nullptr;
    std::uint64_t gamesStarted_ = 0;
};
