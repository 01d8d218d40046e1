/*
 * Builds the key a level's records are stored under, and reads one back. forFile takes the file's
 * stem and adds a hash of its bytes unless the file lies in the shipped maps folder; tableName
 * joins the two parts with the mark, and parse splits them again.
 */
#include "prefs/RecordKey.hpp"

#include "core/DataFolder.hpp"
#include "prefs/ContentHash.hpp"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
constexpr const char* SHIPPED_MAPS = "data/maps/";

/// Whether the file lies in the data folder's maps/: the levels that ship with the game.
bool isShipped(const std::string& levelFile)
{
    std::error_code error;
    const fs::path file = fs::path(DataFolder::instance()->resolve(levelFile));
    const fs::path maps = fs::path(DataFolder::instance()->resolve(SHIPPED_MAPS));
    // A bare file name has no parent path, so it is taken to lie in the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // The file system's own identity check is tried first; when it fails or reports an error,
    // absolute normalized paths are compared, with and without a trailing separator.
    if (fs::equivalent(folder, maps, error) && !error)
        return true;
    return fs::absolute(folder, error).lexically_normal() == fs::absolute(maps, error).lexically_normal() ||
           fs::absolute(folder, error).lexically_normal() / "" ==
               fs::absolute(maps, error).lexically_normal();
}
} // namespace

RecordKey RecordKey::forFile(const std::string& levelFile)
{
    RecordKey key;
    key.level = fs::path(levelFile).stem().string();
    if (!isShipped(levelFile))
        key.content = ContentHash::ofFile(DataFolder::instance()->resolve(levelFile));
    return key;
}

std::string RecordKey::tableName() const
{
    return content.empty() ? level : level + CONTENT_MARK + content;
}

RecordKey RecordKey::parse(const std::string& tableName)
{
    const std::size_t mark = tableName.rfind(CONTENT_MARK);
    if (mark == std::string::npos)
        return {tableName, ""};
    return {tableName.substr(0, mark), tableName.substr(mark + 1)};
}
