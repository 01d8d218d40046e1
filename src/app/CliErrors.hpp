#pragma once

#include <string>

namespace CLI
{
class App;
class ParseError;
} // namespace CLI

/// Words CLI11's parse errors the way the game's programs word their own, for one "Error: ..." line.
class CliErrors
{
public:
    /// "--frames needs a value" for an option given without its value; CLI11's own text otherwise.
    static std::string describe(const CLI::ParseError& error, const CLI::App& app);
};
