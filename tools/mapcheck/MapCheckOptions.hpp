#pragma once

#include <string>
#include <vector>

/// The command line of rotmarch-mapcheck: [--list] [--preview out.png [--preview-size PX] [--plain]]
/// <map.svg>, --help, --version.
struct MapCheckOptions
{
    static constexpr const char* USAGE =
        "usage: rotmarch-mapcheck [--list] [--preview out.png [--preview-size PX] [--plain]] <map.svg>\n"
        "The game's data is found in $ROTMARCH_DATA, ./data or the installed folder.";
    /// --help: the usage, every option, the exit codes and where the level guide is.
    static constexpr const char* HELP =
        "usage: rotmarch-mapcheck [--list] [--preview out.png [--preview-size PX] [--plain]] <map.svg>\n"
        "Checks a level drawn in Inkscape as the game will load it: errors, warnings, notes and a summary.\n"
        "\n"
        "Options:\n"
        "  --list               print one line per object the game creates, instead of the report\n"
        "  --preview out.png    draw the level with spawns, paths and blocked cells (needs an X display)\n"
        "  --preview-size PX    the preview's longer side, 16 to 4096 px\n"
        "  --plain              the level alone, without overlays and legend\n"
        "  --version            print the version\n"
        "  -h, --help           print this help\n"
        "\n"
        "Exit status: 0 the level loads and plays (warnings and notes allowed), 1 it has errors,\n"
        "2 the file cannot be read, 255 a bad command line, unreadable game data or a preview that\n"
        "cannot be written.\n"
        "\n"
        "The game's data is found in $ROTMARCH_DATA, ./data or the installed folder.\n"
        "The level guide, every check explained: docs/level-authoring.md in the source, or\n"
        "share/doc/rotmarch/level-authoring.md where the game is installed.";

    bool list = false;
    std::string preview;
    /// The level's longest side in the preview; 0 for the largest.
    unsigned previewSize = 0;
    /// The level alone in the preview, without overlays or legend.
    bool plain = false;
    std::string map;
    bool help = false;
    bool version = false;

    /// Throws Exception whose message names what is wrong, followed by the usage lines.
    static MapCheckOptions parse(const std::vector<std::string>& arguments);
    /// "rotmarch-mapcheck <version>" and a line break.
    static std::string versionText();
};
