// The description, parameter, round-rule and layer-offset parsers on arbitrary text.
#include "game/level/LevelLoader.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes are taken as text unchanged, embedded zero bytes included.
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelLoader::typeWord(text);
    // Each parsed pair goes to the round-rule parser with a fresh rule; every result is discarded.
    for (const auto& [key, value] : LevelLoader::parseParameters(text))
    {
        RoundRule rule;
        LevelLoader::parseRoundRule(key, value, rule);
    }
    sf::Vector2f offset(1.0f, 2.0f);
    // c_str stops at the first zero byte, so this parser sees only the text before it.
    LevelLoader::layerOffsetFrom(text.c_str(), offset);
    return 0;
}
