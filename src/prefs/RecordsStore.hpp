#pragma once

#include "core/Difficulty.hpp"

#include "core/Singleton.hpp"
#include "prefs/LevelRecord.hpp"
#include "prefs/PrefsFile.hpp"

#include <map>
#include <memory>
#include <string>

/// Records per level (keyed by the level's file name). Like the settings, no file is touched until load().
class RecordsStore : public Singleton<RecordsStore>
{
public:
    /// Reads the records file; what is missing or bad starts from nothing (one warning line).
    void load();
    void setPath(const std::string& path);
    /// From now on games are kept in memory only: the bot's games and replays are not the player's.
    void stopSaving() { file_.reset(); }
    const std::string& path() const { return path_; }

    /// The key a level's records are kept under: its file name without folder or extension, so a level
    /// keeps its records whether played from a checkout or an install.
    static std::string levelKey(const std::string& levelFile);
    /// The key a level's games at a difficulty are kept under: the level's own for Normal (so records from
    /// before difficulties count as Normal), else "LEVEL/easy" or "LEVEL/hard" (no file name holds a '/').
    static std::string recordsKey(const std::string& levelKey, Difficulty difficulty);

    /// Null when the level was never played.
    const LevelRecord* find(const std::string& level) const;
    const std::map<std::string, LevelRecord>& all() const { return records_; }
    /// Adds one finished game and writes the file when load() was called. True when the game's round
    /// beat the level's best round before it (a first game with a round above 0 does).
    bool addGame(const std::string& level, const GameResult& result);

private:
    friend class Singleton<RecordsStore>;
    RecordsStore() = default;

    void save();

    std::map<std::string, LevelRecord> records_;
    std::string path_;
    /// Set by load(): from then on every game is written.
    std::unique_ptr<PrefsFile> file_;
};
