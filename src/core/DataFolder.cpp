#include "core/DataFolder.hpp"

#include "core/Exception.hpp"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
// Set by the build: the installed data folder relative to the installed executables' folder.
#ifndef ROTMARCH_INSTALLED_DATA
#define ROTMARCH_INSTALLED_DATA "../share/rotmarch"
#endif

bool startsWithPrefix(const std::string& name)
{
    return name.compare(0, std::char_traits<char>::length(DataFolder::PREFIX), DataFolder::PREFIX) == 0;
}

std::string withinFolder(const std::string& name)
{
    return startsWithPrefix(name) ? name.substr(std::char_traits<char>::length(DataFolder::PREFIX)) : name;
}
} // namespace

std::vector<DataFolder::Place> DataFolder::standardPlaces()
{
    std::vector<Place> places;
    const char* chosen = std::getenv(ENVIRONMENT);
    if (chosen && *chosen)
        places.push_back({std::string("$") + ENVIRONMENT + "=" + chosen, chosen});
    // Relative on purpose: from a checkout every name then reads exactly as written.
    places.push_back({"./data", "data"});
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error)
    {
        // A build folder keeps its data beside its programs; an install keeps it in its share folder.
        const fs::path built = executable.parent_path() / BUILD_FOLDER_DATA;
        places.push_back({built.string(), built});
        const fs::path installed = (executable.parent_path() / ROTMARCH_INSTALLED_DATA).lexically_normal();
        places.push_back({installed.string(), installed});
    }
    return places;
}

void DataFolder::locate(const std::vector<Place>& places, const std::vector<std::string>& required)
{
    std::string looked;
    const Place* firstFolder = nullptr;
    for (const Place& place : places)
    {
        const std::string missing = missingFrom(place.path, required);
        if (missing.empty())
        {
            choose(place.path);
            return;
        }
        std::error_code error;
        if (!firstFolder && fs::is_directory(place.path, error))
            firstFolder = &place;
        looked += (looked.empty() ? "" : ", ") + place.label + " (" + missing + ")";
    }
    // A data folder with a file gone: its loader names the file, as it would without the search.
    if (firstFolder)
    {
        choose(firstFolder->path);
        return;
    }
    throw Exception("Could not find the game data; looked in " + looked + "; set $" + ENVIRONMENT +
                    " to the folder that holds it");
}

void DataFolder::choose(const fs::path& folder)
{
    folder_ = folder;
    located_ = true;
}

void DataFolder::forget()
{
    located_ = false;
    folder_.clear();
}

std::string DataFolder::resolve(const std::string& name) const
{
    if (!located_ || !startsWithPrefix(name))
        return name;
    return (folder_ / withinFolder(name)).string();
}

std::string DataFolder::missingFrom(const fs::path& place, const std::vector<std::string>& required)
{
    std::error_code error;
    if (!fs::is_directory(place, error))
        return "no such folder";
    std::string missing;
    for (const std::string& name : required)
    {
        const std::string file = withinFolder(name);
        if (!fs::is_regular_file(place / file, error))
            missing += (missing.empty() ? "no " : ", ") + file;
    }
    return missing;
}
