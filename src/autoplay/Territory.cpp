/*
 * Works out from one flood of the navigation grid, starting at the player's cell, which cells the
 * player can reach now. A second flood that may cross door cells shows which doors lie between the
 * player and farther cells. A breadth-first pass gives each cell its chessboard distance from the
 * territory's edge, and the guard point is chosen from those distances and the points inside the
 * windows. Until survey runs, every query answers as for an empty territory.
 */
#include "autoplay/Territory.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "autoplay/NavGrid.hpp"
#include "autoplay/WorldView.hpp"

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
    grid_ = &navGrid;
    const int start = view.player ? grid_->cellAt(view.player->getPosition()) : NavGrid::NO_CELL;
    // firstDoorToward walks the cells of reachThroughDoors_ back until it reaches a cell that maps
    // to itself.
    grid_->flood(start, {}, reach_);

    doors_ = view.doors;
    // doorCells lets the second flood enter door cells. doorAtCell_ gives each cell the index in
    // doors_ of the door covering it, or -1 for none, and where doors overlap the later one wins.
    std::vector<char> doorCells(static_cast<std::size_t>(grid_->cellCount()), 0);
    doorAtCell_.assign(static_cast<std::size_t>(grid_->cellCount()), -1);
    for (std::size_t i = 0; i < doors_.size(); ++i)
        for (const int cell : grid_->cellsCovering(boundsOf(*doors_[i])))
        {
            doorCells[static_cast<std::size_t>(cell)] = 1;
            doorAtCell_[static_cast<std::size_t>(cell)] = static_cast<int>(i);
        }
    grid_->flood(start, doorCells, reachThroughDoors_);
    measureClearance();
    chooseGuardPoint(view);
}

bool Territory::contains(sf::Vector2f point) const
{
    if (!grid_)
        return false;
    const int cell = grid_->cellAt(point);
    return cell != NavGrid::NO_CELL && reach_[static_cast<std::size_t>(cell)] != NavGrid::NO_CELL;
}

bool Territory::approachPoint(const sf::FloatRect& rect, sf::Vector2f& point) const
{
    const sf::Vector2f centre(rect.left + rect.width / 2.0f, rect.top + rect.height / 2.0f);
    // A rect at least as wide as it is tall gets stand points above and below it, and a taller one
    // gets points left and right. Example: a rect 100 wide and 10 high gives offset 5 + 30 = 35,
    // and the point at +35 in y is tried before the one at -35.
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
    if (!grid_)
        return nullptr;
    int cell = grid_->cellAt(point);
    if (cell == NavGrid::NO_CELL || reachThroughDoors_[static_cast<std::size_t>(cell)] == NavGrid::NO_CELL)
        return nullptr;
    // The walk goes from the target back towards the player. It costs each door once, even when
    // several of its cells lie on the path, and the last door met on the way back is the first one
    // from the player.
    std::set<int> crossed;
    int first = -1;
    while (true)
    {
        const int door = doorAtCell_[static_cast<std::size_t>(cell)];
        if (door >= 0)
        {
            if (crossed.insert(door).second)
                doorsCost += doors_[static_cast<std::size_t>(door)]->getCost();
            first = door;
        }
        const int previous = reachThroughDoors_[static_cast<std::size_t>(cell)];
        if (previous == cell)
            break;
        cell = previous;
    }
    return first >= 0 ? doors_[static_cast<std::size_t>(first)] : nullptr;
}

int Territory::clearanceAt(sf::Vector2f point) const
{
    if (!grid_)
        return 0;
    const int cell = grid_->cellAt(point);
    return cell == NavGrid::NO_CELL ? 0 : clearance_[static_cast<std::size_t>(cell)];
}

void Territory::measureClearance()
{
    // Breadth-first from every cell outside the territory, eight neighbours: a chessboard distance.
    const int columns = grid_->getColumns();
    const int rows = grid_->getRows();
    // The value -1 marks a cell the search has not reached, and every cell outside the territory
    // seeds the search at 0.
    clearance_.assign(reach_.size(), -1);
    std::vector<int> open;
    for (std::size_t cell = 0; cell < reach_.size(); ++cell)
        if (reach_[cell] == NavGrid::NO_CELL)
        {
            clearance_[cell] = 0;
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
                // A cell is set only when first reached, which in breadth-first order is its least
                // distance. Example: a cell two steps diagonally from the nearest outside cell
                // gets 2.
                if (c < 0 || r < 0 || c >= columns || r >= rows || clearance_[r * columns + c] >= 0)
                    continue;
                clearance_[r * columns + c] = clearance_[cell] + 1;
                open.push_back(r * columns + c);
            }
    }
    // A territory touching the grid's edge: the edge counts as a wall one cell beyond.
    for (int& value : clearance_)
        if (value < 0)
            value = columns + rows;
}

void Territory::chooseGuardPoint(const WorldView& view)
{
    entries_.clear();
    for (const Window* window : view.windows)
    {
        sf::Vector2f inside;
        if (approachPoint(boundsOf(*window), inside))
            entries_.push_back(inside);
    }
    // The player's position stands when no cell has even one cell of clearance.
    guardPoint_ = view.player ? view.player->getPosition() : sf::Vector2f(0.0f, 0.0f);
    float best = -1.0f;
    // The clearance required drops from GUARD_CLEARANCE towards 1 only while no cell has
    // qualified. The qualifying cell whose nearest entry is farthest wins, and only a strictly
    // greater value replaces it, so ties keep the first cell. With no entries every cell scores
    // 1e9, so the first qualifying cell wins.
    for (int needed = GUARD_CLEARANCE; needed >= 1 && best < 0.0f; --needed)
        for (int cell = 0; cell < grid_->cellCount(); ++cell)
        {
            if (reach_[static_cast<std::size_t>(cell)] == NavGrid::NO_CELL ||
                clearance_[static_cast<std::size_t>(cell)] < needed)
                continue;
            const sf::Vector2f centre = grid_->centreOf(cell);
            float nearest = 1e9f;
            for (const sf::Vector2f entry : entries_)
                nearest = std::min(nearest, distance(centre, entry));
            if (nearest > best)
            {
                best = nearest;
                guardPoint_ = centre;
            }
        }
}
