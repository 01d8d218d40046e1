/*
 * Builds the paths of the player's settings, records, levels and preview cache from the
 * environment. Each base folder comes from its XDG variable when that holds an absolute path;
 * otherwise it is the home folder plus a fixed subfolder. The game's folder and then the file or
 * folder name are added to that base. When nothing usable is found at any step, the result is an
 * empty string, which callers get unchanged.
 */
#include "prefs/XdgPaths.hpp"

#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace
{
constexpr const char* FOLDER = "rotmarch";
constexpr const char* SETTINGS_FILE = "settings.toml";
constexpr const char* RECORDS_FILE = "records.toml";
constexpr const char* MAPS_FOLDER = "maps";
constexpr const char* PREVIEWS_FOLDER = "previews";

// Null and relative values are both rejected, so an unset variable and a value like "cfg" take the
// same fallback.
bool isAbsolute(const char* path) { return path && path[0] == '/'; }

std::string inOurFolder(const std::string& base, const char* file)
{
    // An empty base stays empty instead of becoming the relative "rotmarch/…"; e.g. data home
    // /home/a/.local/share gives /home/a/.local/share/rotmarch/maps.
    return base.empty() ? std::string() : (std::filesystem::path(base) / FOLDER / file).string();
}
} // namespace

XdgPaths::XdgPaths(Environment environment) : environment_(std::move(environment)) {}

std::string XdgPaths::home() const
{
    const char* home = environment_("HOME");
    if (isAbsolute(home))
        return home;
    // A session without HOME (a service, some sandboxes) still has a home folder in the user database.
    const passwd* user = getpwuid(getuid());
    // The database entry must be absolute too, so a relative pw_dir also gives "".
    return user && isAbsolute(user->pw_dir) ? user->pw_dir : "";
}

// The rules say a relative value is invalid and must be ignored, as an empty one is.
std::string XdgPaths::baseFolder(const char* variable, const char* underHome) const
{
    const char* value = environment_(variable);
    if (isAbsolute(value))
        return value;
    const std::string homeFolder = home();
    return homeFolder.empty() ? "" : (std::filesystem::path(homeFolder) / underHome).string();
}

std::string XdgPaths::configHome() const { return baseFolder("XDG_CONFIG_HOME", ".config"); }

std::string XdgPaths::dataHome() const { return baseFolder("XDG_DATA_HOME", ".local/share"); }

std::string XdgPaths::settingsFile() const { return inOurFolder(configHome(), SETTINGS_FILE); }

std::string XdgPaths::recordsFile() const { return inOurFolder(dataHome(), RECORDS_FILE); }

std::string XdgPaths::cacheHome() const
{
    return baseFolder("XDG_CACHE_HOME", ".cache");
}

std::string XdgPaths::playerMapsFolder() const
{
    return inOurFolder(dataHome(), MAPS_FOLDER);
}

std::string XdgPaths::pictureCacheFolder() const
{
    return inOurFolder(cacheHome(), PREVIEWS_FOLDER);
}
