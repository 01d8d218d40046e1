/*
 * Holds a level as rectangles over whole grid cells and derives, from the navigation graph, which
 * cells are walls, which are doors and how free cells join up. addCells builds the rectangles and
 * loadInto hands them to a LevelGraph. markCells must run before freeCells and components, since
 * they read the per-cell arrays it fills; before it, both return empty vectors.
 */
#include "BenchLevel.hpp"

#include "game/nav/LevelGraph.hpp"

#include <utility>

namespace
{
constexpr float CELL = LevelGraph::CELL_SIZE;
} // namespace

BenchLevel::BenchLevel(std::string levelName, int columnCount, int rowCount)
    : name(std::move(levelName)), columns(columnCount), rows(rowCount)
{
}

void BenchLevel::addCells(int column, int row, int width, int height, bool door)
{
    (door ? doors : walls).push_back({column * CELL, row * CELL, width * CELL, height * CELL});
}

void BenchLevel::loadInto(LevelGraph& graph) const
{
    graph.setCellSize(CELL, CELL);
    graph.setLevelSize(columns * CELL, rows * CELL);
    for (const Rect& wall : walls)
        graph.addBlocker(wall.x, wall.y, wall.width, wall.height);
    for (const Rect& door : doors)
        graph.addBlocker(door.x, door.y, door.width, door.height);
}

void BenchLevel::markCells(LevelGraph& graph)
{
    loadInto(graph);
    // Cells are numbered row by row: with 10 columns, cell 23 is column 3 of row 2.
    const std::size_t cells = static_cast<std::size_t>(columns) * rows;
    blocked.assign(cells, 0);
    doorCell.assign(cells, 0);
    for (std::size_t cell = 0; cell < cells; ++cell)
        blocked[cell] = graph.isBlocked(static_cast<int>(cell) % columns, static_cast<int>(cell) / columns);
    // Removing the door blockers leaves the graph with its doors open; a cell that was blocked
    // before and is free now is blocked by doors alone.
    for (const Rect& door : doors)
        graph.removeBlocker(door.x, door.y, door.width, door.height);
    for (std::size_t cell = 0; cell < cells; ++cell)
        doorCell[cell] = blocked[cell] &&
                         !graph.isBlocked(static_cast<int>(cell) % columns, static_cast<int>(cell) / columns);
}

std::vector<int> BenchLevel::freeCells(bool doorsOpen) const
{
    std::vector<int> cells;
    for (int cell = 0; cell < static_cast<int>(blocked.size()); ++cell)
        if (!blocked[cell] || (doorsOpen && doorCell[cell]))
            cells.push_back(cell);
    return cells;
}

std::vector<int> BenchLevel::components(bool doorsOpen) const
{
    std::vector<int> label(blocked.size(), -1);
    auto isFree = [&](int cell) { return !blocked[cell] || (doorsOpen && doorCell[cell]); };
    std::vector<int> stack;
    int next = 0;
    // Flood fill with an explicit stack: one label per group, numbered from 0 in order of each
    // group's lowest cell.
    for (int seed = 0; seed < static_cast<int>(blocked.size()); ++seed)
    {
        if (!isFree(seed) || label[seed] >= 0)
            continue;
        label[seed] = next;
        stack.push_back(seed);
        while (!stack.empty())
        {
            const int cell = stack.back();
            stack.pop_back();
            const int column = cell % columns;
            const int row = cell / columns;
            // All eight neighbours join, diagonals included, whatever the two cells beside the
            // diagonal hold; the cell itself is already labelled and skipped.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int c = column + dx;
                    const int r = row + dy;
                    if (c < 0 || r < 0 || c >= columns || r >= rows)
                        continue;
                    const int neighbour = r * columns + c;
                    if (isFree(neighbour) && label[neighbour] < 0)
                    {
                        label[neighbour] = next;
                        stack.push_back(neighbour);
                    }
                }
        }
        ++next;
    }
    return label;
}
