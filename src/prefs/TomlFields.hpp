#pragma once

#include "core/Difficulty.hpp"

#include <toml++/toml.h>

#include <string>
#include <string_view>
#include <vector>

/// Takes typed values out of one TOML table for a reader: a key that is missing keeps its default silently; a
/// key of the wrong type or out of range keeps its default and is listed as bad. Unknown keys are never looked at.
class TomlFields
{
public:
    /// How both files are written: every string as a basic string with escapes. toml++ 3.3.0 writes a string
    /// holding a line break and three single quotes as a literal string that does not read back.
    static constexpr toml::format_flags WRITE_FLAGS = toml::toml_formatter::default_flags &
                                                      ~toml::format_flags::allow_literal_strings &
                                                      ~toml::format_flags::allow_multi_line_strings;

    /// The text as a TOML document; false with error set ("is empty", "is not valid TOML (line 2, ...)")
    /// when it cannot be one. An empty text is refused: the game never writes one, a truncation does.
    static bool parse(std::string_view text, toml::table& table, std::string& error);

    /// prefix goes before the keys listed as bad ("test_map." for a level's table).
    TomlFields(const toml::table& table, std::string prefix, std::vector<std::string>& badKeys);

    void readBool(std::string_view key, bool& value);
    void readString(std::string_view key, std::string& value);
    /// "easy", "normal" or "hard".
    void readDifficulty(std::string_view key, Difficulty& value);
    /// An integer in the file is taken too.
    void readNumber(std::string_view key, double& value, double min, double max);
    void readNumber(std::string_view key, float& value, float min, float max);
    void readWhole(std::string_view key, int& value, int min, int max);

private:
    void markBad(std::string_view key);

    const toml::table& table_;
    std::string prefix_;
    std::vector<std::string>& badKeys_;
};
