#pragma once

#include <pugixml.hpp>

#include <string>

/// The text of an element's first child node; empty when the element is missing or empty.
inline std::string childText(const pugi::xml_node& parent, const char* name)
{
    return parent.child(name).first_child().value();
}
