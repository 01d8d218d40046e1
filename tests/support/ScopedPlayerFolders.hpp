/*
 * Gives a test its own player folders under the system's temporary directory. The constructor
 * saves XDG_CONFIG_HOME and XDG_DATA_HOME, points them at the folder's config and share subfolders
 * and destroys the settings and records stores. The destructor destroys the stores again, puts
 * both variables back as they were and removes the folder, so stores made inside the scope are not
 * carried into the tests around it.
 */
#pragma once

#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

/// A fresh temporary folder standing in for the player's: XDG_CONFIG_HOME and XDG_DATA_HOME point into it for
/// the test's life, and the settings and records stores start and end as a new process has them (in memory).
class ScopedPlayerFolders
{
public:
    // The name joins the process id and a count of instances made in this process, so scopes of
    // one run differ: the first in process 4242 is rotmarch-player-4242-0, the next
    // rotmarch-player-4242-1.
    ScopedPlayerFolders()
        : root_(std::filesystem::temp_directory_path() /
                ("rotmarch-player-" + std::to_string(getpid()) + "-" + std::to_string(counter()++))),
          oldConfig_(variable("XDG_CONFIG_HOME")), oldData_(variable("XDG_DATA_HOME"))
    {
        // A folder left by an earlier process with the same id is emptied first, so each test
        // starts with no settings or records files.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
        setenv("XDG_DATA_HOME", dataHome().c_str(), 1);
        resetStores();
    }

    ~ScopedPlayerFolders()
    {
        // The stores are dropped while the variables still point into this folder, before they are
        // restored.
        resetStores();
        restore("XDG_CONFIG_HOME", oldConfig_);
        restore("XDG_DATA_HOME", oldData_);
        // The error_code overloads keep the destructor from throwing when the folder is partly
        // gone or cannot be read.
        std::error_code ignored;
        // Folders a test made unreadable would stop the removal.
        for (auto entry = std::filesystem::recursive_directory_iterator(root_, ignored);
             entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored))
            std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    ScopedPlayerFolders(const ScopedPlayerFolders&) = delete;
    ScopedPlayerFolders& operator=(const ScopedPlayerFolders&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::string configHome() const { return (root_ / "config").string(); }
    std::string dataHome() const { return (root_ / "share").string(); }
    std::string settingsFile() const { return (root_ / "config" / "rotmarch" / "settings.toml").string(); }
    std::string recordsFile() const { return (root_ / "share" / "rotmarch" / "records.toml").string(); }

    static void resetStores()
    {
        SettingsStore::destroyInstance();
        RecordsStore::destroyInstance();
    }

private:
    static int& counter()
    {
        static int made = 0;
        return made;
    }

    static std::optional<std::string> variable(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    // A variable that was absent is unset again rather than set to an empty value.
    static void restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::filesystem::path root_;
    std::optional<std::string> oldConfig_;
    std::optional<std::string> oldData_;
};
