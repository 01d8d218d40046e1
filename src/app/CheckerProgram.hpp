#pragma once

#include <string>
#include <vector>

/// rotmarch-mapcheck, run beside the game as its own process: it loads a level into its own world, so the
/// game's level, grid and registries stay as they are.
class CheckerProgram
{
public:
    /// The checker's exit statuses.
    static constexpr int PLAYABLE = 0;
    static constexpr int HAS_ERRORS = 1;
    static constexpr int UNREADABLE = 2;
    /// The checker could not be started or ended otherwise.
    static constexpr int FAILED = -1;

    /// The checker beside the running program.
    static std::string path();
    /// Runs the checker with the arguments; its standard output goes to `output`.
    static int run(const std::vector<std::string>& arguments, std::string& output);
    /// The level's plain picture, drawn into a temporary file beside `pictureFile` and renamed over it.
    static bool drawPicture(const std::string& levelFile, const std::string& pictureFile);
};
