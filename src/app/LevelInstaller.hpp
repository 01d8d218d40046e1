#pragma once

#include <string>

/// `rotmarch --install-level FILE`: checks a level with the checker's rules and copies it into the player's
/// own maps folder, where the Level page lists it; a level with errors is refused with them.
class LevelInstaller
{
public:
    /// What was done, to print; throws Exception saying why when the level is refused or cannot be copied.
    static std::string install(const std::string& levelFile, const std::string& mapsFolder);
};
