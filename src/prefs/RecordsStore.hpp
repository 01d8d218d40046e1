#pragma once

#include "core/Singleton.hpp"
#include "prefs/LevelRecord.hpp"

#include <map>
#include <string>

/// Records per level (keyed by the level's file name). Like the settings, no file is touched until load().
class RecordsStore : public Singleton<RecordsStore>
{
public:
    void load();
    void setPath(const std::string& path) { path_ = path; }
    const std::string& path() const { return path_; }

    /// The key a level's records are kept under: its file name without folder or extension, so a level
    /// keeps its records whether played from a checkout or an install.
    static std::string levelKey(const std::string& levelFile);

    /// Null when the level was never played.
    const LevelRecord* find(const std::string& level) const;
    const std::map<std::string, LevelRecord>& all() const { return records_; }
    /// Adds one finished game and writes the file when load() was called. True when the game's round
    /// beat the level's best round before it (a first game with a round above 0 does).
    bool addGame(const std::string& level, const GameResult& result);

private:
    friend class Singleton<RecordsStore>;
    RecordsStore() = default;

    std::map<std::string, LevelRecord> records_;
    std::string path_;
    bool persistent_ = false;
};
