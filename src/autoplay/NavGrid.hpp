#pragma once

#include "game/nav/PathGraph.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <vector>

class PathSearcher;

/// The level's navigation grid (LevelGraph) as a walker of the sim sees it: the same cells and costs,
/// plus cells the player can never enter (window openings, whose boards stop the player even broken).
///
/// Searches run on a searcher of their own rather than through LevelGraph::findPath: the grid caches a
/// search tree for the goal the zombies keep asking for, and extra searches for other goals would change
/// which of two equally short paths the zombies get, so a run with the bot would differ from its replay.
class NavGrid : public PathGraph
{
public:
    static constexpr int NO_CELL = -1;

    NavGrid();
    ~NavGrid() override;

    /// Re-reads the grid's size and closes the cells that the rectangles cover; call when doors or the
    /// level change.
    void rebuild(const std::vector<sf::FloatRect>& closedToPlayer);

    // cells: the squares of the grid, numbered like the grid's states
    int cellAt(sf::Vector2f point) const;
    sf::Vector2f centreOf(int cell) const;
    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }
    /// Neither blocked in the grid nor closed to the player.
    bool isWalkable(int cell) const;
    /// Cells covered by the rectangle, clipped to the grid.
    std::vector<int> cellsCovering(const sf::FloatRect& rect) const;

    /// Cell centres from the cell of `from` to the cell of `to` over walkable cells, by the grid's costs.
    /// False (and an empty path) when there is no such path; true with one point when both share a cell.
    bool findPath(sf::Vector2f from, sf::Vector2f to, std::vector<sf::Vector2f>& path);

    /// Breadth-first flood over the 8 neighbours from a cell. Cells for which `extraOpen` is non-zero are
    /// entered even when blocked (closed doors when planning). `parent` receives each reached cell's
    /// predecessor (the start is its own), NO_CELL elsewhere.
    void flood(int start, const std::vector<char>& extraOpen, std::vector<int>& parent) const;

    /// Length in cells (1 straight, 1.41 diagonal) of the shortest walk from a cell to every cell over the
    /// cells zombies may enter, windows open; unreachable cells get a negative value. Plain lengths rather
    /// than the grid's costs, whose penalty near walls makes one cell's step worth five: the difference of
    /// two cells' values is then never more than the walk between them.
    void zombieStepField(int start, std::vector<float>& steps) const;

    // the searcher's view
    float leastCostEstimate(int stateStart, int stateEnd) override;
    void adjacentCost(int state, std::vector<StateCost>* adjacent) override;
    void printStateInfo(int state) override;

private:
    std::unique_ptr<PathSearcher> searcher_;
    std::vector<char> closed_;
    std::vector<int> states_;
    std::vector<StateCost> scratch_;
    int columns_ = 0;
    int rows_ = 0;
    float cellWidth_ = 0.0f;
    float cellHeight_ = 0.0f;
};
