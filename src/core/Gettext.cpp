/*
 * Converts UTF-8 text for SFML and formats printf patterns into a string sized by a measuring
 * pass.
 */
#include "core/Gettext.hpp"

#include <cstdarg>
#include <cstdio>

sf::String utf8(const std::string& text)
{
    return sf::String::fromUtf8(text.begin(), text.end());
}

std::string textf(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    va_list again;
    // The measuring call uses up the argument list, so a copy is kept for the writing call.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}
