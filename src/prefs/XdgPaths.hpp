#pragma once

#include <cstdlib>
#include <functional>
#include <string>

/// Where the player's files live, by the XDG base directory rules: $XDG_CONFIG_HOME, $XDG_DATA_HOME and
/// $XDG_CACHE_HOME when they hold an absolute path, else ~/.config, ~/.local/share and ~/.cache.
class XdgPaths
{
public:
    /// Reads one environment variable; null when unset.
    using Environment = std::function<const char*(const char*)>;

    explicit XdgPaths(Environment environment = [](const char* name) { return std::getenv(name); });

    /// Empty when no home folder can be found either.
    std::string configHome() const;
    std::string dataHome() const;
    /// $XDG_CACHE_HOME, else ~/.cache.
    std::string cacheHome() const;
    /// <config home>/rotmarch/settings.toml, or empty.
    std::string settingsFile() const;
    /// <data home>/rotmarch/records.toml, or empty.
    std::string recordsFile() const;
    /// <data home>/rotmarch/maps: the player's own levels, or empty.
    std::string playerMapsFolder() const;
    /// <cache home>/rotmarch/previews: pictures of the player's levels drawn when missing, or empty.
    std::string pictureCacheFolder() const;

private:
    std::string home() const;
    std::string baseFolder(const char* variable, const char* underHome) const;

    Environment environment_;
};
