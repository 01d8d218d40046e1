#pragma once

#include "app/GameOptions.hpp"

#include <string>
#include <vector>

/// The game's command line: --help, --version, --level FILE, --fullscreen or --windowed.
class CommandLine
{
public:
    /// arguments without the program's name. Throws Exception with a one-line message for an option it does not
    /// know or cannot use, or a --level file that is not there.
    static GameOptions parse(const std::vector<std::string>& arguments);
    static GameOptions parse(int argc, char** argv);
};
