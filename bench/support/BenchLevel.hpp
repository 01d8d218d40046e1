#pragma once

#include <string>
#include <vector>

class LevelGraph;

/// A rectangle in world units, top-left corner.
struct Rect
{
    float x, y, width, height;
};

/// A level as the loader would hand it to the navigation grid: walls, and doors that can be opened.
struct BenchLevel
{
    std::string name;
    int columns = 0;
    int rows = 0;
    std::vector<Rect> walls;
    std::vector<Rect> doors;
    /// Per cell, as the graph counts it with every door closed.
    std::vector<char> blocked;
    /// Per cell: blocked by doors alone.
    std::vector<char> doorCell;

    BenchLevel() = default;
    BenchLevel(std::string levelName, int columnCount, int rowCount);

    std::size_t cellCount() const { return blocked.size(); }
    /// Adds a wall or door over whole cells.
    void addCells(int column, int row, int width, int height, bool door);
    /// Rebuilds the graph as the level loader does: size, then walls and doors, every door closed.
    void loadInto(LevelGraph& graph) const;
    /// Fills blocked and doorCell from the graph itself, which is left holding the level with doors open.
    void markCells(LevelGraph& graph);
    /// Cells a zombie can stand on: free with every door closed, or also door cells when doors are open.
    std::vector<int> freeCells(bool doorsOpen) const;
    /// A label per cell for the groups of free cells that steps join, -1 for blocked cells.
    std::vector<int> components(bool doorsOpen) const;
};
