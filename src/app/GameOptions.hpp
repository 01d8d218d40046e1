#pragma once

#include "core/Difficulty.hpp"
#include "prefs/Settings.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// What the game's command line asked for.
struct GameOptions
{
    /// --level: the level file to play instead of the settings' or the default one.
    std::optional<std::string> levelFile;
    /// --fullscreen (true) or --windowed (false): this run's window mode, over the saved setting, which stays
    /// as it is.
    std::optional<bool> fullscreen;
    /// --difficulty: this run's difficulty instead of the saved setting, which stays as it is.
    std::optional<Difficulty> difficulty;
    /// What to print instead of playing (--help, --version); empty to play.
    std::string printInstead;
    /// --install-level: the level file to check and copy into the player's own maps folder, instead of
    /// playing; empty to play.
    std::string installLevel;

    // who plays, and what is kept of it
    /// --bot: the built-in bot plays in the window.
    bool bot = false;
    /// --replay: the recording to play in the window; empty when none.
    std::string replayFile;
    /// --record: where the game's input is written; empty when nowhere.
    std::string recordFile;
    /// --seed: the game's random numbers start from it; a random seed otherwise.
    std::optional<std::uint32_t> seed;
    /// --log-rounds: the run log of rotmarch-sim (rounds, deaths, stalls, a summary) on the standard output.
    bool logRounds = false;

    bool fullscreenFor(const Settings& settings) const { return fullscreen.value_or(settings.fullscreen); }
    /// The bot or a recording plays: the player only watches.
    bool isWatching() const { return bot || !replayFile.empty(); }
    /// Anything beyond plain play asked for, which then needs a GameDriver.
    bool isDriven() const { return isWatching() || !recordFile.empty() || seed || logRounds; }
};
