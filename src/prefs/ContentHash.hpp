#pragma once

#include <string>
#include <string_view>

/// A 64-bit FNV-1a hash of a file's bytes in 16 hexadecimal digits: tells two edits of a file apart.
class ContentHash
{
public:
    static constexpr std::size_t DIGITS = 16;

    static std::string of(std::string_view bytes);
    /// Empty when the file cannot be read.
    static std::string ofFile(const std::string& path);
};
