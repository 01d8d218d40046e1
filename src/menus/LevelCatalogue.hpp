#pragma once

#include "menus/ShippedLevel.hpp"

#include <functional>
#include <string>
#include <vector>

/// The levels to choose from: every .svg in the data folder's maps/, with its picture in previews/, then the
/// player's own in their maps folder, with pictures drawn into a cache when missing.
class LevelCatalogue
{
public:
    /// Draws the picture of a level file into an image file; false when it could not.
    using PictureMaker = std::function<bool(const std::string& levelFile, const std::string& pictureFile)>;

    static constexpr const char* MAPS_FOLDER = "data/maps/";
    static constexpr const char* PREVIEWS_FOLDER = "data/previews/";
    static constexpr const char* PREVIEW_EXTENSION = ".png";

    /// The default level first, then the others by file name, then the player's own by file name; a folder
    /// that cannot be read lists none.
    static std::vector<ShippedLevel> find(const std::string& defaultLevel);
    /// The player's own levels are read from `mapsFolder`, their pictures kept in `pictureFolder` and drawn
    /// by `maker` when missing; empty folders (the default) list none of them.
    static void setPlayerFolders(std::string mapsFolder, std::string pictureFolder, PictureMaker maker);
    /// "<picture folder>/<name>-<content hash>.png": an edited level gets a new picture.
    static std::string ownPictureOf(const std::string& levelFile);
    /// A level's name from its file's: "cold_store.svg" is "Cold store".
    static std::string nameOf(const std::string& levelFile);
    /// Whether two names of level files (data names, relative or absolute paths) lead to one file.
    static bool sameFile(const std::string& a, const std::string& b);

private:
    static std::vector<std::string> levelFilesIn(const std::string& folder);
    static std::vector<ShippedLevel> findOwn();

    static inline std::string playerMaps_;
    static inline std::string pictureFolder_;
    static inline PictureMaker pictureMaker_;
};
