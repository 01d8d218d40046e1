#pragma once

#include <string>
#include <vector>

/// The data every program of the game needs before it starts: the level, the two definition files and
/// the font. A folder that lacks one of them is not the game's data folder.
class GameData
{
public:
    static const std::vector<std::string>& requiredFiles();

    /// Finds the data folder (see DataFolder) once; throws Exception listing every place looked in.
    static void locate();
};
