#include "prefs/RecordsStore.hpp"

#include <algorithm>
#include <filesystem>

// Placeholder until the file format lands: keeps the records in memory only.
void RecordsStore::load() { persistent_ = true; }

std::string RecordsStore::levelKey(const std::string& levelFile)
{
    return std::filesystem::path(levelFile).stem().string();
}

const LevelRecord* RecordsStore::find(const std::string& level) const
{
    const auto found = records_.find(level);
    return found == records_.end() ? nullptr : &found->second;
}

bool RecordsStore::addGame(const std::string& level, const GameResult& result)
{
    LevelRecord& record = records_[level];
    const bool newBest = result.round > record.bestRound;
    record.bestRound = std::max(record.bestRound, result.round);
    record.mostKills = std::max(record.mostKills, result.kills);
    record.mostPoints = std::max(record.mostPoints, result.points);
    record.gamesPlayed += 1;
    record.playSeconds += result.seconds;
    return newBest;
}
