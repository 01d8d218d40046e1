#pragma once

#include <string>
#include <vector>

/// The command line of rotmarch-mapcheck: [--list] [--preview out.png] <map.svg>, --help, --version.
struct MapCheckOptions
{
    static constexpr const char* USAGE = "usage: rotmarch-mapcheck [--list] [--preview out.png] <map.svg>\n"
                                         "The game's data is found in $ROTMARCH_DATA, ./data or the installed folder.";

    bool list = false;
    std::string preview;
    std::string map;
    bool help = false;
    bool version = false;

    /// Throws Exception whose message names what is wrong, followed by the usage lines.
    static MapCheckOptions parse(const std::vector<std::string>& arguments);
    /// "rotmarch-mapcheck <version>" and a line break.
    static std::string versionText();
};
