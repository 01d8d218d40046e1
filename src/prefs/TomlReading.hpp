#pragma once

#include <string>
#include <vector>

/// What a reader made of one file's text: the values (defaults where the text had nothing usable), and
/// either why the text as a whole could not be used, or the keys whose values were bad.
template <class T>
struct TomlReading
{
    T value{};
    /// Set when the text cannot be used at all, as a phrase to follow the file's name ("is empty"); value then
    /// holds the defaults.
    std::string error;
    /// Keys (a table's as "table.key") whose type or range was wrong and that kept their defaults.
    std::vector<std::string> badKeys;
};
