/*
 * Splits the text after a description's first ':' into comma-separated items, keeping empty and
 * keyless ones; text with no ':' gives no items.
 */
#include "mapcheck/ParameterItems.hpp"

#include "game/LevelLoader.hpp"

#include <cctype>

std::vector<ParameterItem> ParameterItems::split(const std::string& description)
{
    std::vector<ParameterItem> items;
    const std::size_t colon = description.find(':');
    if (colon == std::string::npos)
        return items;
    std::size_t p = colon + 1;
    while (true)
    {
        std::size_t c = description.find(',', p);
        const bool last = c == std::string::npos;
        if (last)
            c = description.size();
        ParameterItem item;
        item.text = LevelLoader::trim(description.substr(p, c - p));
        // Only an '=' before this item's comma counts. The search from p takes the first one, so
        // "a=b=c" keys 'a' with value 'b=c'.
        const std::size_t e = description.find('=', p);
        item.hasEquals = e != std::string::npos && e < c;
        if (item.hasEquals)
        {
            std::string key = description.substr(p, e - p);
            for (char& ch : key)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            item.key = LevelLoader::trim(key);
            item.value = LevelLoader::trim(description.substr(e + 1, c - e - 1));
        }
        items.push_back(item);
        // A trailing comma still yields a final empty item, e.g. "x: a," gives "a" and "".
        if (last)
            break;
        p = c + 1;
    }
    return items;
}
