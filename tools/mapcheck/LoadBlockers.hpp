#pragma once

#include "mapcheck/DrawnLevel.hpp"

#include <string>
#include <vector>

/// A layer or element on which the game's loader throws, with the message it throws.
struct LoadBlocker
{
    Place place;
    std::string message;
    std::string reason;
    /// Index into the drawn level's layers or elements.
    std::size_t index = 0;
    bool isLayer = false;
};

/// Finds, in reading order, everything in a drawing that stops the game's loader, using the game's own
/// registries and image cache to decide.
class LoadBlockers
{
public:
    static std::vector<LoadBlocker> find(const DrawnLevel& drawn, const std::string& path);
};
