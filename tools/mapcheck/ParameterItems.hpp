#pragma once

#include <string>
#include <vector>

/// One comma-separated item after a description's ':', split exactly where the game's parameter parser
/// splits it, but kept in order and with the items the parser drops.
struct ParameterItem
{
    /// Lower-cased and trimmed, as the game keys it.
    std::string key;
    std::string value;
    std::string text;
    bool hasEquals = false;
};

class ParameterItems
{
public:
    static std::vector<ParameterItem> split(const std::string& description);
};
