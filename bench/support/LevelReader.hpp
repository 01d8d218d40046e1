#pragma once

#include "BenchLevel.hpp"

#include <filesystem>

/// Reads levels from files for the path bench.
class LevelReader
{
public:
    /// The walls and doors of a level as the level loader reads them: rectangles of the SVG's layers,
    /// offset by their layer's transform, whose description names a wall or a door.
    static bool readSvg(const std::filesystem::path& file, BenchLevel& level);
    /// Grid map: "type octile", "height H", "width W", "map", then H rows; '.', 'G', 'S' free, all else
    /// blocked.
    static bool readGridMap(const std::filesystem::path& file, BenchLevel& level);
};
