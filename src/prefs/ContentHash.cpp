/*
 * Computes a 64-bit FNV-1a hash of a byte string, or of a whole file read as binary, and renders
 * it as 16 lower-case hex digits.
 */
#include "prefs/ContentHash.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace
{
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;
} // namespace

std::string ContentHash::of(std::string_view bytes)
{
    std::uint64_t hash = FNV_OFFSET;
    for (const char c : bytes)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= FNV_PRIME;
    }
    static const char HEX[] = "0123456789abcdef";
    std::string text(DIGITS, '0');
    // Digits are filled from the right, one nibble per character: a hash of 0x1f gives fourteen
    // zeros followed by "1f".
    for (std::size_t i = text.size(); i-- > 0; hash >>= 4)
        text[i] = HEX[hash & 0xF];
    return text;
}

std::string ContentHash::ofFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return "";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty but readable file gives the hash of no bytes, not an empty string.
    return in.bad() ? "" : of(bytes);
}
