#pragma once

#include "core/Singleton.hpp"
#include "game/nav/GoalTree.hpp"
#include "game/nav/PathGraph.hpp"
#include "game/nav/PathSearcher.hpp"
#include "game/nav/ReachabilityLabels.hpp"

#include <SFML/System/Vector2.hpp>

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

/// The navigation grid zombies search: square cells counting the walls and closed doors that cover them
/// (blocked, never entered) and the one-cell bands around those (near a wall, entered at a higher cost).
///
/// A level whose size is not a whole number of cells gets its column and row counts rounded up: the partial
/// cell at the right or bottom edge is a whole cell. A level with no cells, or more than MAX_CELLS, gets an
/// empty grid, on which every search answers NO_SOLUTION.
class LevelGraph : public PathGraph, public Singleton<LevelGraph>
{
    friend class Singleton<LevelGraph>;

public:
    static constexpr float CELL_SIZE = 25.0f;
    static constexpr float NEAR_WALL_PENALTY = 4.0f;
    static constexpr float IMPASSABLE = FLT_MAX;
    static constexpr float STRAIGHT_COST = 1.0f;
    static constexpr float DIAGONAL_COST = 1.41f;
    /// Far beyond any level of ours; keeps absurd sizes from eating memory and states inside int.
    static constexpr std::size_t MAX_CELLS = std::size_t{1} << 22;
    /// Searches count in hundredths, in which every cost above is whole, so sums come out exact.
    static constexpr std::uint32_t COST_UNITS = 100;

    // building the grid (level loader, doors)
    void setCellSize(float width, float height);
    /// Empties the grid to the given size in world units and replaces the searcher.
    void setLevelSize(float width, float height);
    /// Counts the rectangle (world units, top-left corner) as blocked and its surroundings as near a wall.
    void addBlocker(float x, float y, float width, float height);
    /// Exactly undoes one addBlocker of the same rectangle.
    void removeBlocker(float x, float y, float width, float height);

    // searching (zombies)
    /// Appends the top-left corners of the cells from the start cell to the goal cell, both included, and
    /// writes the path's cost. Returns PathSearcher::SOLVED, NO_SOLUTION or START_END_SAME; appends nothing
    /// unless SOLVED. Points outside the grid count as the nearest cell on its border.
    int findPath(float fromX, float fromY, float toX, float toY, std::vector<sf::Vector2f>& path,
                 float& cost);

    // the searcher's view of the grid
    float leastCostEstimate(int stateStart, int stateEnd) override;
    void adjacentCost(int state, std::vector<StateCost>* adjacent) override;
    void printStateInfo(int state) override;
    const GridLayout* gridLayout() override;

    // reading (tests, tools, debug drawing)
    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    float getCellWidth() const { return cellWidth_; }
    float getCellHeight() const { return cellHeight_; }
    int columnOf(int state) const;
    int rowOf(int state) const;
    /// The state of the cell corner nearest to the point, clamped to the grid; -1 on an empty grid.
    int stateAt(float x, float y) const;
    /// Top-left corner of the state's cell in world units.
    sf::Vector2f positionOf(int state) const;
    /// 0 outside the grid.
    std::int32_t blockedCountAt(int column, int row) const;
    /// 0 outside the grid.
    std::int32_t nearWallCountAt(int column, int row) const;
    /// True outside the grid too: nothing can enter there.
    bool isBlocked(int column, int row) const;

private:
    LevelGraph() = default;

    /// Cost of stepping into (column, row) along a step whose base cost is given.
    float enterCost(int column, int row, float baseCost) const;
    void changeBlocker(float x, float y, float width, float height, int delta);
    void resetEnterCost();
    /// Index of the state's cell in enterCost_.
    int cellOf(int state) const;
    void refreshEnterCost(int firstColumn, int lastColumn, int firstRow, int lastRow);
    void graphChanged();
    bool canReach(int start, int goal);

    float cellWidth_ = 0.0f;
    float cellHeight_ = 0.0f;
    /// Whole numbers, rounded up from the level size, so that every state is a cell and every cell a state.
    int columns_ = 0;
    int rows_ = 0;
    double inverseColumns_ = 0.0;
    std::vector<std::int32_t> blockedCount_;
    std::vector<std::int32_t> nearWallCount_;
    /// What the searcher reads: per cell what entering it adds in COST_UNITS, or BLOCKED, with a BLOCKED
    /// border round the grid; kept up to date with the counts.
    std::vector<std::uint16_t> enterCost_;
    GridLayout layout_;
    std::unique_ptr<PathSearcher> pather_;
    std::vector<int> states_;
    std::uint64_t version_ = 0;

    /// Labelled when first needed after each change.
    ReachabilityLabels reachability_;
    std::uint64_t reachabilityVersion_ = UINT64_MAX;
    GoalTree goalTree_;
};
