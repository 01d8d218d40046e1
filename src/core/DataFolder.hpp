#pragma once

#include "core/Singleton.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// Where the game's data lives. The code and the data files name data as "data/..." (as laid out in a
/// checkout); once a folder is located, those names are read from it instead. Before that, and for
/// every other name, a name is read as it is, from the working directory.
class DataFolder : public Singleton<DataFolder>
{
public:
    using Singleton<DataFolder>::instance;

    /// A folder that may hold the data, and how to name it in an error.
    struct Place
    {
        std::string label;
        std::filesystem::path path;
    };

    /// Where names start that are read from the data folder.
    static constexpr const char* PREFIX = "data/";
    static constexpr const char* ENVIRONMENT = "ROTMARCH_DATA";
    /// The data folder of a build folder, beside the programs built there.
    static constexpr const char* BUILD_FOLDER_DATA = "data";

    /// $ROTMARCH_DATA when set, ./data, then beside the running executable: a build folder's data, then the
    /// installed folder.
    static std::vector<Place> standardPlaces();

    /// Chooses the first place that holds every one of the data names, else the first that exists (its
    /// loaders then name what is missing); throws Exception naming each place looked in when none exists.
    void locate(const std::vector<Place>& places, const std::vector<std::string>& required);
    void forget();

    /// The file to read for a name: the located folder's for a "data/..." name, the name itself otherwise.
    std::string resolve(const std::string& name) const;
    bool isLocated() const { return located_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    friend class Singleton<DataFolder>;
    DataFolder() = default;

    void choose(const std::filesystem::path& folder);
    static std::string missingFrom(const std::filesystem::path& place, const std::vector<std::string>& required);

    bool located_ = false;
    std::filesystem::path folder_;
};
