#pragma once

#include <string>
#include <vector>

class LoadedLevel;

/// One line per object the game's loader created, in creation order: its kind, position, size and the
/// parameters it took. Objects the game makes on its own (round counter, damage overlay) are left out.
class ObjectListing
{
public:
    static std::vector<std::string> lines(const LoadedLevel& level);
};
