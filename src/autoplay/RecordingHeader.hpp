#pragma once

#include "autoplay/InputScript.hpp"

#include <string>
#include <string_view>

/// The lines that tie a recording to the game it was made in: the version of the game and the level, by its
/// records key and a hash of its file. A recording plays the same only with both as they were.
class RecordingHeader
{
public:
    /// The level file's stamp; throws Exception ("Could not load level: FILE") when it cannot be read.
    static LevelStamp stampOf(const std::string& levelFile);
    /// 64-bit FNV-1a of the bytes as 16 lower-case hexadecimal digits: cheap, and any edit changes it.
    static std::string hashOf(std::string_view bytes);

    /// "version V", "level KEY HASH" and "difficulty D", each ending its line.
    static std::string lines(const LevelStamp& level, const std::string& version, Difficulty difficulty);
    /// Empty when the script may play on this level in this version, else the one-line reason. Lines the
    /// script lacks pass unless `required` (the game asks for both; the sim plays older recordings and
    /// scripts written by hand, which have neither).
    static std::string mismatch(const InputScript& script, const LevelStamp& level,
                                const std::string& version, bool required);
};
