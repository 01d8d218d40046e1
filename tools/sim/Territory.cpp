/*
 * Works out which part of the navigation grid the player can reach from where they stand, and what
 * surrounds it. survey must run first. It floods the grid once, then again with the door cells
 * passed to the flood, and records which door covers each cell. From those results it derives wall
 * clearance and a guard point. Every query reads those arrays through the stored grid pointer, so
 * the NavGrid given to survey must outlive the queries.
 */
#include "sim/Territory.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "sim/NavGrid.hpp"
#include "sim/WorldView.hpp"

#include <cmath>
#include <set>

namespace
{
/// Cells between a guard point and the nearest wall, so the player has room to dodge.
constexpr int GUARD_CLEARANCE = 4;

float distance(sf::Vector2f a, sf::Vector2f b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

void Territory::survey(const NavGrid& navGrid, const WorldView& view)
{
    grid = &navGrid;
    const int start = view.player ? grid->cellAt(view.player->getPosition()) : NavGrid::NO_CELL;
    grid->flood(start, {}, reach);

    doors = view.doors;
    // Where doors overlap on a cell, the later door's index wins in doorAtCell.
    std::vector<char> doorCells(static_cast<std::size_t>(grid->cellCount()), 0);
    doorAtCell.assign(static_cast<std::size_t>(grid->cellCount()), -1);
    for (std::size_t i = 0; i < doors.size(); ++i)
        for (const int cell : grid->cellsCovering(boundsOf(*doors[i])))
        {
            doorCells[static_cast<std::size_t>(cell)] = 1;
            doorAtCell[static_cast<std::size_t>(cell)] = static_cast<int>(i);
        }
    grid->flood(start, doorCells, reachThroughDoors);
    measureClearance();
    chooseGuardPoint(view);
}

bool Territory::contains(sf::Vector2f point) const
{
    if (!grid)
        return false;
    const int cell = grid->cellAt(point);
    // A flood entry holds a cell's predecessor on the path back to the player, or NO_CELL where
    // the flood never reached. Any other value therefore means the cell is reachable.
    return cell != NavGrid::NO_CELL && reach[static_cast<std::size_t>(cell)] != NavGrid::NO_CELL;
}

bool Territory::approachPoint(const sf::FloatRect& rect, sf::Vector2f& point) const
{
    const sf::Vector2f centre(rect.left + rect.width / 2.0f, rect.top + rect.height / 2.0f);
    // A rect wider than tall is treated as lying along x, so the approach steps along y. Example:
    // a 64 by 16 window is lying, and its candidates sit 8 plus APPROACH_DISTANCE on either side
    // of its centre, with the +y side tried first.
    const bool lying = rect.width >= rect.height;
    const float offset = (lying ? rect.height : rect.width) / 2.0f + APPROACH_DISTANCE;
    const sf::Vector2f normal = lying ? sf::Vector2f(0.0f, offset) : sf::Vector2f(offset, 0.0f);
    for (const sf::Vector2f candidate : {centre + normal, centre - normal})
        if (contains(candidate))
        {
            point = candidate;
            return true;
        }
    return false;
}

Door* Territory::firstDoorToward(sf::Vector2f point, std::int64_t& doorsCost) const
{
    doorsCost = 0;
    if (!grid)
        return nullptr;
    int cell = grid->cellAt(point);
    // A point the door-aware flood never reached has no route at all, so the result is null with a
    // cost of zero.
    if (cell == NavGrid::NO_CELL || reachThroughDoors[static_cast<std::size_t>(cell)] == NavGrid::NO_CELL)
        return nullptr;
    std::set<int> crossed;
    int first = -1;
    // Walks the predecessor chain from the point back to the player's cell, which is its own
    // predecessor. The set stops a door spanning several cells from being charged once per cell.
    // first ends as the last door met on this backward walk, which is the first door on the way
    // out from the player.
    while (true)
    {
        const int door = doorAtCell[static_cast<std::size_t>(cell)];
        if (door >= 0)
        {
            if (crossed.insert(door).second)
                doorsCost += doors[static_cast<std::size_t>(door)]->getCost();
            first = door;
        }
        const int previous = reachThroughDoors[static_cast<std::size_t>(cell)];
        if (previous == cell)
            break;
        cell = previous;
    }
    return first >= 0 ? doors[static_cast<std::size_t>(first)] : nullptr;
}

int Territory::clearanceAt(sf::Vector2f point) const
{
    if (!grid)
        return 0;
    const int cell = grid->cellAt(point);
    return cell == NavGrid::NO_CELL ? 0 : clearance[static_cast<std::size_t>(cell)];
}

void Territory::measureClearance()
{
    // Breadth-first from every cell outside the territory, eight neighbours: a chessboard distance.
    const int columns = grid->getColumns();
    const int rows = grid->getRows();
    // Cells outside the territory seed the search at zero, and -1 marks unvisited cells. Each cell
    // is set once, when first reached, which in breadth-first order gives its least chessboard
    // distance. Example: a cell three columns and one row from the nearest outside cell gets 3.
    clearance.assign(reach.size(), -1);
    std::vector<int> open;
    for (std::size_t cell = 0; cell < reach.size(); ++cell)
        if (reach[cell] == NavGrid::NO_CELL)
        {
            clearance[cell] = 0;
            open.push_back(static_cast<int>(cell));
        }
    for (std::size_t next = 0; next < open.size(); ++next)
    {
        const int cell = open[next];
        const int column = cell % columns;
        const int row = cell / columns;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
            {
                const int c = column + dc;
                const int r = row + dr;
                if (c < 0 || r < 0 || c >= columns || r >= rows || clearance[r * columns + c] >= 0)
                    continue;
                clearance[r * columns + c] = clearance[cell] + 1;
                open.push_back(r * columns + c);
            }
    }
    // A territory touching the grid's edge: the edge counts as a wall one cell beyond.
    for (int& value : clearance)
        if (value < 0)
            value = columns + rows;
}

void Territory::chooseGuardPoint(const WorldView& view)
{
    entries.clear();
    for (const Window* window : view.windows)
    {
        sf::Vector2f inside;
        // A window with neither side inside the territory adds no entry.
        if (approachPoint(boundsOf(*window), inside))
            entries.push_back(inside);
    }
    guardPoint = view.player ? view.player->getPosition() : sf::Vector2f(0.0f, 0.0f);
    float best = -1.0f;
    // Asks for GUARD_CLEARANCE first and relaxes the requirement one cell at a time until some
    // territory cell qualifies. Among qualifying cells it keeps the one whose nearest entry is
    // farthest away, and ties keep the earlier cell. With no entries every cell scores 1e9, so the
    // first qualifying cell wins. If none qualifies even at 1, the guard point stays at the player
    // or the origin.
    for (int needed = GUARD_CLEARANCE; needed >= 1 && best < 0.0f; --needed)
        for (int cell = 0; cell < grid->cellCount(); ++cell)
        {
            if (reach[static_cast<std::size_t>(cell)] == NavGrid::NO_CELL ||
                clearance[static_cast<std::size_t>(cell)] < needed)
                continue;
            const sf::Vector2f centre = grid->centreOf(cell);
            float nearest = 1e9f;
            for (const sf::Vector2f entry : entries)
                nearest = std::min(nearest, distance(centre, entry));
            if (nearest > best)
            {
                best = nearest;
                guardPoint = centre;
            }
        }
}
