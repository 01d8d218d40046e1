/*
 * Parses text into a TOML table and reads typed values out of one table for both file formats.
 * Each read looks its key up directly. A missing key leaves the caller's value alone. A wrong type
 * or an out-of-range value also leaves it alone and appends the prefixed key to the shared bad-key
 * list. Only a value that passes is written through.
 */
#include "prefs/TomlFields.hpp"

#include <optional>

#include <cstdint>
#include <sstream>

TomlFields::TomlFields(const toml::table& table, std::string prefix, std::vector<std::string>& badKeys)
    : table_(table), prefix_(std::move(prefix)), badKeys_(badKeys)
{
}

bool TomlFields::parse(std::string_view text, toml::table& table, std::string& error)
{
    // An empty text would parse as an empty table and give every default with no warning, so it is
    // refused here.
    if (text.empty())
    {
        error = "is empty";
        return false;
    }
    try
    {
        // A syntax error throws here; the catch turns the first error's line, column and
        // description into one message.
        table = toml::parse(text);
    }
    catch (const toml::parse_error& failure)
    {
        std::ostringstream where;
        where << "is not valid TOML (line " << failure.source().begin.line << ", column "
              << failure.source().begin.column << ": " << failure.description() << ")";
        error = where.str();
        return false;
    }
    return true;
}

void TomlFields::markBad(std::string_view key) { badKeys_.push_back(prefix_ + std::string(key)); }

void TomlFields::readBool(std::string_view key, bool& value)
{
    const toml::node* node = table_.get(key);
    if (!node)
        return;
    if (const auto* read = node->as_boolean())
        value = read->get();
    else
        markBad(key);
}

void TomlFields::readString(std::string_view key, std::string& value)
{
    const toml::node* node = table_.get(key);
    if (!node)
        return;
    if (const auto* read = node->as_string())
        value = read->get();
    else
        markBad(key);
}

void TomlFields::readDifficulty(std::string_view key, Difficulty& value)
{
    const toml::node* node = table_.get(key);
    if (!node)
        return;
    const auto* read = node->as_string();
    // A value that is not a string and an unknown word are reported the same way.
    const std::optional<Difficulty> named = read ? difficultyFromWord(read->get()) : std::nullopt;
    if (named)
        value = *named;
    else
        markBad(key);
}

void TomlFields::readNumber(std::string_view key, double& value, double min, double max)
{
    const toml::node* node = table_.get(key);
    if (!node)
        return;
    double read = 0.0;
    if (const auto* floating = node->as_floating_point())
        read = floating->get();
    else if (const auto* whole = node->as_integer())
        read = static_cast<double>(whole->get());
    else
        return markBad(key);
    // Written so that NaN fails too.
    if (read >= min && read <= max)
        value = read;
    else
        markBad(key);
}

void TomlFields::readNumber(std::string_view key, float& value, float min, float max)
{
    // Reading starts from the current value; since a missing key also leaves it unchanged, only
    // the bad-key count tells whether the value was refused.
    double read = value;
    const std::size_t badBefore = badKeys_.size();
    readNumber(key, read, min, max);
    if (badKeys_.size() == badBefore)
        value = static_cast<float>(read);
}

void TomlFields::readWhole(std::string_view key, int& value, int min, int max)
{
    const toml::node* node = table_.get(key);
    if (!node)
        return;
    const auto* whole = node->as_integer();
    if (!whole)
        return markBad(key);
    // The value is compared as 64-bit before narrowing, so 3000000000 is reported bad instead of
    // wrapping to a negative int.
    const std::int64_t read = whole->get();
    if (read >= min && read <= max)
        value = static_cast<int>(read);
    else
        markBad(key);
}
