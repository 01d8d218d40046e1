#pragma once

#include <pugixml.hpp>

#include <climits>
#include <cstdlib>
#include <string>

/// The text of an element's first child node; empty when the element is missing or empty.
inline std::string childText(const pugi::xml_node& parent, const char* name)
{
    return parent.child(name).first_child().value();
}

/// atoi, except that numbers beyond the 32-bit range read as the nearest limit instead of
/// whatever the overflow happens to leave.
inline int readInteger(const char* text)
{
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

inline int readInteger(const std::string& text) { return readInteger(text.c_str()); }
