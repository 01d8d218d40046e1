#pragma once

#include "prefs/LevelRecord.hpp"
#include "prefs/TomlReading.hpp"

#include <map>
#include <string>
#include <string_view>

/// The records file's format: one TOML table per level key, with best_round, most_kills, most_points,
/// games_played and play_seconds; read from text and written as text, apart from any file.
class RecordsToml
{
public:
    using Records = std::map<std::string, LevelRecord>;

    /// Play time kept at most (over 30,000 years), so that adding games never reaches infinity.
    static constexpr double MAX_PLAY_SECONDS = 1e12;

    static TomlReading<Records> read(std::string_view text);
    static std::string write(const Records& records);
};
