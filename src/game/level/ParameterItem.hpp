#pragma once

#include <string>

/// One comma-separated item after a description's ':', in order, the items without '=' included.
struct ParameterItem
{
    /// Lower-cased and trimmed: the key the level loader looks up.
    std::string key;
    std::string value;
    /// The whole item, trimmed.
    std::string text;
    bool hasEquals = false;
};
