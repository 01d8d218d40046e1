/*
 * Ties recordings to a game version and one exact level file. stampOf pairs a level's records key
 * with a hash of its bytes, lines writes the header from such a stamp, and mismatch compares a
 * parsed script's header with the current stamp and version.
 */
#include "autoplay/RecordingHeader.hpp"

#include "core/DataFolder.hpp"
#include "core/Exception.hpp"
#include "prefs/ContentHash.hpp"
#include "prefs/RecordsStore.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>

std::string RecordingHeader::hashOf(std::string_view bytes)
{
    return ContentHash::of(bytes);
}

LevelStamp RecordingHeader::stampOf(const std::string& levelFile)
{
    // Read where the level loader reads it: a "data/..." name in the data folder.
    const std::string path = DataFolder::instance()->resolve(levelFile);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Checked after reading: a file that never opened leaves the bytes empty and throws here,
    // while an empty file that opened gets the hash of no bytes.
    if (!in.is_open() || in.bad())
        throw Exception("Could not load level: " + path);
    // The key comes from the name as given, not from the resolved path, so it does not depend on
    // where the data folder is.
    return {RecordsStore::levelKey(levelFile), hashOf(bytes)};
}

std::string RecordingHeader::lines(const LevelStamp& level, const std::string& version, Difficulty difficulty)
{
    return InputScript::formatVersion(version) + "\n" + InputScript::formatLevel(level) + "\n" +
           InputScript::formatDifficulty(difficulty) + "\n";
}

std::string RecordingHeader::mismatch(const InputScript& script, const LevelStamp& level,
                                      const std::string& version, bool required)
{
    // Checks go version, then key, then hash, and the first difference is returned. A missing
    // version passes when not required and the level is still checked, while a missing level then
    // passes everything.
    if (!script.getVersion())
    {
        if (required)
            return "Recording has no version line (it was not made by this version of Rotmarch)";
    }
    else if (*script.getVersion() != version)
    {
        return "Recording is for Rotmarch " + *script.getVersion() + ", not " + version;
    }
    if (!script.getLevel())
        return required ? "Recording has no level line (it was not made by this version of Rotmarch)" : "";
    const LevelStamp& recorded = *script.getLevel();
    if (recorded.key != level.key)
        return "Recording is for level " + recorded.key + ", not " + level.key;
    if (recorded.hash != level.hash)
        return "Recording is for another edit of level " + level.key + ": the level file has changed since";
    return "";
}
