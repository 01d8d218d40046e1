#pragma once

#include <vector>

class LevelGraph;

/// The navigation grid's free cells split into regions that reach one another by the grid's own eight
/// steps; blocked cells belong to none.
class RegionMap
{
public:
    static constexpr int NO_REGION = -1;

    explicit RegionMap(const LevelGraph& graph);

    int regionAt(int column, int row) const;
    int getRegionCount() const { return regionCount_; }

private:
    int columns_ = 0;
    int rows_ = 0;
    int regionCount_ = 0;
    std::vector<int> regions_;
};
