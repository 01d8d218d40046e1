/*
 * Turns the map from level to record into TOML text and back. write emits a header, then one table
 * per level in map order. A level name is written bare when it holds only ASCII letters, digits,
 * '_' and '-', and is quoted by toml++ otherwise. read parses the document and hands each
 * top-level table to readLevel, which fills a record through TomlFields with ranges matching what
 * the store writes. A top-level entry that is not a table is listed as a bad key and left out of
 * the map.
 */
#include "prefs/RecordsToml.hpp"

#include "prefs/TomlFields.hpp"

#include <algorithm>
#include <climits>
#include <sstream>

namespace
{
constexpr const char* BEST_ROUND = "best_round";
constexpr const char* MOST_KILLS = "most_kills";
constexpr const char* MOST_POINTS = "most_points";
constexpr const char* GAMES_PLAYED = "games_played";
constexpr const char* PLAY_SECONDS = "play_seconds";

constexpr const char* HEADER = "# Rotmarch records, one table per level, written by the game when a game ends.\n\n";

bool isBareKey(const std::string& key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(),
                                       [](char c)
                                       {
                                           // Only ASCII counts, so any other byte, UTF-8 letters
                                           // included, makes the name quoted.
                                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                  (c >= '0' && c <= '9') || c == '_' || c == '-';
                                       });
}

/// The level's table name: bare when TOML allows it, else a string toml++ quotes and escapes. (toml++ 3.3.0
/// writes a key holding a single quote, a tab or a line break bare, which does not read back.)
std::string tableName(const std::string& level)
{
    if (isBareKey(level))
        return level;
    std::ostringstream quoted;
    quoted << toml::toml_formatter(toml::value<std::string>(level), TomlFields::WRITE_FLAGS);
    return quoted.str();
}

LevelRecord readLevel(const toml::table& table, const std::string& level, std::vector<std::string>& badKeys)
{
    LevelRecord record;
    // With the prefix, a bad value names its level, as in "farm.most_kills".
    TomlFields fields(table, level + ".", badKeys);
    fields.readWhole(BEST_ROUND, record.bestRound, 0, INT_MAX);
    fields.readWhole(MOST_KILLS, record.mostKills, 0, INT_MAX);
    fields.readWhole(MOST_POINTS, record.mostPoints, 0, INT_MAX);
    fields.readWhole(GAMES_PLAYED, record.gamesPlayed, 0, INT_MAX);
    // The upper bound is the store's own cap, so any play time it adds up reads back.
    fields.readNumber(PLAY_SECONDS, record.playSeconds, 0.0, RecordsToml::MAX_PLAY_SECONDS);
    return record;
}
} // namespace

TomlReading<RecordsToml::Records> RecordsToml::read(std::string_view text)
{
    TomlReading<Records> reading;
    toml::table table;
    if (!TomlFields::parse(text, table, reading.error))
        return reading;
    for (const auto& [key, node] : table)
    {
        const std::string level(key.str());
        if (const toml::table* levelTable = node.as_table())
            reading.value[level] = readLevel(*levelTable, level, reading.badKeys);
        else
            reading.badKeys.push_back(level);
    }
    return reading;
}

std::string RecordsToml::write(const Records& records)
{
    std::ostringstream text;
    text << HEADER;
    for (const auto& [level, record] : records)
    {
        // The values go in as a table, so the formatter writes each key and number in TOML's own
        // form.
        const toml::table values{
            {BEST_ROUND, record.bestRound},
            {MOST_KILLS, record.mostKills},
            {MOST_POINTS, record.mostPoints},
            {GAMES_PLAYED, record.gamesPlayed},
            {PLAY_SECONDS, record.playSeconds},
        };
        // Full precision: the play time reads back to the same number.
        text << '[' << tableName(level) << "]\n" << toml::toml_formatter(values, TomlFields::WRITE_FLAGS) << "\n\n";
    }
    return text.str();
}
