#pragma once

#include <cstdlib>
#include <functional>
#include <string>

/// Where the player's files live, by the XDG base directory rules: $XDG_CONFIG_HOME and $XDG_DATA_HOME when
/// they hold an absolute path, else ~/.config and ~/.local/share.
class XdgPaths
{
public:
    /// Reads one environment variable; null when unset.
    using Environment = std::function<const char*(const char*)>;

    explicit XdgPaths(Environment environment = [](const char* name) { return std::getenv(name); });

    /// Empty when no home folder can be found either.
    std::string configHome() const;
    std::string dataHome() const;
    /// <config home>/rotmarch/settings.toml, or empty.
    std::string settingsFile() const;
    /// <data home>/rotmarch/records.toml, or empty.
    std::string recordsFile() const;

private:
    std::string home() const;
    std::string baseFolder(const char* variable, const char* underHome) const;

    Environment environment_;
};
