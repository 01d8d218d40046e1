/*
 * Builds the level list from the shipped maps folder, resolved through DataFolder, and from a
 * player folder. The player folder is set by setPlayerFolders and kept in static members that
 * every call shares; until it is set, the player's own levels are left out. levelFilesIn lists a
 * folder's .svg regular files without throwing. find orders the shipped files and adds preview
 * paths. findOwn adds cached picture paths named by content hash and asks the maker to draw any
 * that are missing.
 */
#include "menus/LevelCatalogue.hpp"

#include "core/DataFolder.hpp"
#include "prefs/ContentHash.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
constexpr const char* LEVEL_EXTENSION = ".svg";

fs::path resolved(const std::string& name)
{
    return fs::path(DataFolder::instance()->resolve(name));
}
} // namespace

std::vector<std::string> LevelCatalogue::levelFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    // The error_code overloads never throw: an unreadable folder lists nothing, and an error
    // partway through stops the listing with the files gathered so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().extension() == LEVEL_EXTENSION && entry->is_regular_file(error))
            files.push_back(entry->path().filename().string());
    return files;
}

std::vector<ShippedLevel> LevelCatalogue::find(const std::string& defaultLevel)
{
    std::vector<std::string> files = levelFilesIn(resolved(MAPS_FOLDER).string());
    const std::string defaultName = fs::path(defaultLevel).filename().string();
    // A fixed order whatever the file system's: the default level, then by file name.
    std::sort(files.begin(), files.end(),
              [&defaultName](const std::string& a, const std::string& b)
              { return (a == defaultName) != (b == defaultName) ? a == defaultName : a < b; });
    std::vector<ShippedLevel> levels;
    for (const std::string& file : files)
    {
        const std::string stem = fs::path(file).stem().string();
        // Shipped entries keep names relative to the data folder, for example "data/maps/x.svg"
        // with "data/previews/x.png"; own levels get full paths.
        levels.push_back({MAPS_FOLDER + file, nameOf(file), PREVIEWS_FOLDER + stem + PREVIEW_EXTENSION});
    }
    // The player's own levels come after every shipped one and are marked as own by the fourth
    // field.
    for (ShippedLevel& own : findOwn())
        levels.push_back(std::move(own));
    return levels;
}

void LevelCatalogue::setPlayerFolders(std::string mapsFolder, std::string pictureFolder, PictureMaker maker)
{
    playerMaps_ = std::move(mapsFolder);
    pictureFolder_ = std::move(pictureFolder);
    pictureMaker_ = std::move(maker);
}

std::string LevelCatalogue::ownPictureOf(const std::string& levelFile)
{
    const std::string hash = ContentHash::ofFile(levelFile);
    return (fs::path(pictureFolder_) / (fs::path(levelFile).stem().string() + "-" + hash + PREVIEW_EXTENSION))
        .string();
}

std::vector<ShippedLevel> LevelCatalogue::findOwn()
{
    std::vector<ShippedLevel> levels;
    if (playerMaps_.empty())
        return levels;
    std::vector<std::string> files = levelFilesIn(playerMaps_);
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
    {
        const std::string path = (fs::path(playerMaps_) / file).string();
        // Without a picture folder, the picture stays empty and nothing is drawn.
        const std::string picture = pictureFolder_.empty() ? std::string() : ownPictureOf(path);
        std::error_code error;
        // Drawn once per edit of the level, then kept.
        if (!picture.empty() && !fs::is_regular_file(picture, error) && pictureMaker_)
            pictureMaker_(path, picture);
        levels.push_back({path, nameOf(file), picture, true});
    }
    return levels;
}

std::string LevelCatalogue::nameOf(const std::string& levelFile)
{
    std::string name = fs::path(levelFile).stem().string();
    // "data/maps/the_pit.svg" becomes "The pit": underscores become spaces and only the first
    // letter is raised, through unsigned char so that toupper gets a valid value.
    std::replace(name.begin(), name.end(), '_', ' ');
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

bool LevelCatalogue::sameFile(const std::string& a, const std::string& b)
{
    const fs::path first = resolved(a);
    const fs::path second = resolved(b);
    std::error_code error;
    // equivalent reports an error when either file is absent; the fallback then compares
    // normalised absolute paths.
    const bool same = fs::equivalent(first, second, error);
    if (!error)
        return same;
    // A file that is not there is the same only by name.
    return fs::absolute(first, error).lexically_normal() == fs::absolute(second, error).lexically_normal();
}
