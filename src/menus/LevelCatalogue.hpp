#pragma once

#include "menus/ShippedLevel.hpp"

#include <string>
#include <vector>

/// The levels shipped with the game: every .svg in the data folder's maps/, with its picture in previews/.
class LevelCatalogue
{
public:
    static constexpr const char* MAPS_FOLDER = "data/maps/";
    static constexpr const char* PREVIEWS_FOLDER = "data/previews/";
    static constexpr const char* PREVIEW_EXTENSION = ".png";

    /// The default level first, then the others by file name; empty when maps/ cannot be read.
    static std::vector<ShippedLevel> find(const std::string& defaultLevel);
    /// A level's name from its file's: "cold_store.svg" is "Cold store".
    static std::string nameOf(const std::string& levelFile);
    /// Whether two names of level files (data names, relative or absolute paths) lead to one file.
    static bool sameFile(const std::string& a, const std::string& b);
};
