/*
 * Keeps the records of each level in a map, and once load() has made a PrefsFile, writes the whole
 * map after every added game. addGame folds a result into the level's record as running maxima, a
 * capped game count and capped play time. save() renders the map, reads the text back, and writes
 * it only when it reproduces the map exactly; otherwise it warns that the map is unsavable.
 */
#include "prefs/RecordsStore.hpp"

#include "prefs/RecordsToml.hpp"

#include <algorithm>
#include <climits>
#include <exception>
#include <filesystem>

void RecordsStore::setPath(const std::string& path)
{
    path_ = path;
    // Only an open file is replaced, so a store that never loaded or has stopped saving still
    // touches no file.
    if (file_)
        file_ = std::make_unique<PrefsFile>(path_, "records");
}

void RecordsStore::load()
{
    file_ = std::make_unique<PrefsFile>(path_, "records");
    records_ = file_->load(&RecordsToml::read);
}

std::string RecordsStore::levelKey(const std::string& levelFile)
{
    return std::filesystem::path(levelFile).stem().string();
}

std::string RecordsStore::recordsKey(const std::string& levelKey, Difficulty difficulty)
{
    if (difficulty == Difficulty::NORMAL)
        return levelKey;
    return levelKey + "/" + difficultyWord(difficulty);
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
    // The count stays at INT_MAX instead of overflowing, which is also the largest count the
    // reader accepts.
    record.gamesPlayed = record.gamesPlayed == INT_MAX ? INT_MAX : record.gamesPlayed + 1;
    // Written so that a NaN adds nothing.
    const double seconds = result.seconds > 0.0 ? result.seconds : 0.0;
    // The cap is the reader's upper bound, so any total added up here reads back instead of
    // marking the key bad.
    record.playSeconds = std::min(record.playSeconds + seconds, RecordsToml::MAX_PLAY_SECONDS);
    if (file_)
        save();
    return newBest;
}

void RecordsStore::save()
{
    // Play goes on whatever happens here.
    try
    {
        const std::string text = RecordsToml::write(records_);
        // A level key TOML cannot hold (a file name that is not UTF-8) would leave a file the next start sets aside.
        const TomlReading<RecordsToml::Records> check = RecordsToml::read(text);
        if (!check.error.empty() || !check.badKeys.empty() || check.value != records_)
            return file_->warnUnsavable();
        file_->save(text);
    }
    catch (const std::exception&)
    {
        file_->warnUnsavable();
    }
}
