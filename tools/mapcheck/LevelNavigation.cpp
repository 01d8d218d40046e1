/*
 * Answers reachability questions about a loaded level on the shared LevelGraph grid, using
 * GridChange to take door boxes out of the grid or put window boxes in for one scope, and
 * RegionMap to split the free cells into connected regions. The constructor fixes the order: spawn
 * routes and window reachability with the grid as loaded, then the same with every door removed
 * while recording which cells stay blocked, then door separation, the player's area and a spawn
 * beside the player. Each GridChange is undone when its scope ends, so every later question starts
 * from the grid as loaded. Per-object results are vectors indexed like the matching LoadedLevel
 * list.
 */
#include "mapcheck/LevelNavigation.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "game/nav/LevelGraph.hpp"
#include "game/nav/PathSearcher.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "mapcheck/LoadedLevel.hpp"
#include "mapcheck/RegionMap.hpp"

#include <cmath>
#include <set>

namespace
{
// A world-space rectangle whose x and y are its top-left corner, the form addBlocker and
// removeBlocker take.
struct CellBox
{
    float x, y, width, height;
};

// Works for any piece with getPosition, getWidth and getHeight, reading the position as the
// top-left corner.
template <class Piece> CellBox boxOf(const Piece* piece)
{
    const sf::Vector2f position = piece->getPosition();
    return {position.x, position.y, piece->getWidth(), piece->getHeight()};
}

/// Takes pieces out of the grid (doors bought) or puts them in (windows boarded for the player) for as long
/// as it lives; every change is undone exactly.
class GridChange
{
public:
    // blocking true adds each box as a blocker and the destructor removes it again; false removes
    // and later re-adds. Copies are deleted so one change cannot be undone twice.
    GridChange(std::vector<CellBox> changed, bool blocking) : boxes_(std::move(changed)), adding_(blocking)
    {
        for (const CellBox& box : boxes_)
            apply(box, adding_);
    }
    ~GridChange()
    {
        for (const CellBox& box : boxes_)
            apply(box, !adding_);
    }
    GridChange(const GridChange&) = delete;
    GridChange& operator=(const GridChange&) = delete;

private:
    static void apply(const CellBox& box, bool add)
    {
        LevelGraph* graph = LevelGraph::instance();
        if (add)
            graph->addBlocker(box.x, box.y, box.width, box.height);
        else
            graph->removeBlocker(box.x, box.y, box.width, box.height);
    }

    std::vector<CellBox> boxes_;
    bool adding_;
};

std::vector<CellBox> doorBoxes(const LoadedLevel& level)
{
    std::vector<CellBox> boxes;
    for (const Door* door : level.getDoors())
        boxes.push_back(boxOf(door));
    return boxes;
}

/// The whole cell index nearest to value within [0, count), safe for any float.
int clampedIndex(double value, int count)
{
    // The negated test also sends NaN to 0. With count 10: -3 gives 0, 4.7 gives 4, 12 or infinity
    // gives 9.
    if (!(value > 0.0))
        return 0;
    return value >= count - 1 ? count - 1 : static_cast<int>(value);
}

std::vector<CellBox> windowBoxes(const LoadedLevel& level)
{
    std::vector<CellBox> boxes;
    for (const Window* window : level.getWindows())
        boxes.push_back(boxOf(window));
    return boxes;
}

/// The region of the cell a point stands in.
int regionOf(const RegionMap& regions, sf::Vector2f point)
{
    // Off-grid points land on the nearest border cell through clampedIndex; an empty grid gives
    // NO_REGION.
    const LevelGraph* graph = LevelGraph::instance();
    if (graph->getColumns() == 0)
        return RegionMap::NO_REGION;
    return regions.regionAt(clampedIndex(point.x / graph->getCellWidth(), graph->getColumns()),
                            clampedIndex(point.y / graph->getCellHeight(), graph->getRows()));
}

/// Some cell the box covers, or one beside it, lies in the region: a body in the region can touch the box.
bool touchesRegion(const CellBox& box, const RegionMap& regions, int region)
{
    const LevelGraph* graph = LevelGraph::instance();
    if (region == RegionMap::NO_REGION)
        return false;
    // The cell range is widened by one on each side: with 32-wide cells, a box at x 32 and 32 wide
    // spans floor(1) - 1 = 0 to ceil(64 / 32) = 2, so columns 0 to 2, its own cell and one either
    // side.
    const double cellW = graph->getCellWidth();
    const double cellH = graph->getCellHeight();
    const int firstColumn = clampedIndex(std::floor(box.x / cellW) - 1.0, graph->getColumns());
    const int firstRow = clampedIndex(std::floor(box.y / cellH) - 1.0, graph->getRows());
    const int lastColumn =
        clampedIndex(std::ceil((static_cast<double>(box.x) + box.width) / cellW), graph->getColumns());
    const int lastRow =
        clampedIndex(std::ceil((static_cast<double>(box.y) + box.height) / cellH), graph->getRows());
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (regions.regionAt(column, row) == region)
                return true;
    return false;
}

// path is cleared so it holds only this search; a start and end in the same place count as
// reached.
bool reaches(sf::Vector2f from, sf::Vector2f to, std::vector<sf::Vector2f>& path, float& cost)
{
    path.clear();
    const int code = LevelGraph::instance()->findPath(from.x, from.y, to.x, to.y, path, cost);
    return code == PathSearcher::SOLVED || code == PathSearcher::START_END_SAME;
}
} // namespace

LevelNavigation::LevelNavigation(const LoadedLevel& loaded) : level_(loaded)
{
    // findRoutes(false) must run before the block so the closed routes see the doors as loaded;
    // the block puts the doors back before findDoorsSeparating, which needs them closed.
    // blockedWithDoorsBought_ is filled row by row, so cell (column, row) sits at row * columns +
    // column.
    findRoutes(false);
    windowsReachedClosed_ = findWindowsReached();
    {
        GridChange bought(doorBoxes(level_), false);
        findRoutes(true);
        windowsReached_ = findWindowsReached();
        const LevelGraph* graph = LevelGraph::instance();
        for (int row = 0; row < graph->getRows(); ++row)
            for (int column = 0; column < graph->getColumns(); ++column)
                blockedWithDoorsBought_.push_back(graph->isBlocked(column, row));
    }
    findDoorsSeparating();
    findPlayerArea();
    findSpawnBesidePlayer();
}

bool LevelNavigation::hasGrid() const
{
    return LevelGraph::instance()->getColumns() > 0;
}

// Without a player routes_ stays empty. The first call sizes routes_ and fills the closed fields;
// the second resizes to the same count, keeping them, and fills the bought ones.
void LevelNavigation::findRoutes(bool doorsBought)
{
    const Player* player = level_.getPlayer();
    if (!player)
        return;
    const sf::Vector2f goal = player->getPosition();
    const std::vector<ZombieSpawnPoint*>& points = level_.getSpawnPoints();
    routes_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        SpawnRoute& route = routes_[i];
        route.from = points[i]->getPosition();
        if (doorsBought)
            route.reachesBought = reaches(route.from, goal, route.boughtPath, route.boughtCost);
        else
            route.reachesClosed = reaches(route.from, goal, route.closedPath, route.closedCost);
    }
}

// Aims at each window's centre: at (100, 200) with size 40 x 10 that is (120, 205). The first
// spawn that reaches it settles the window; path and cost are reused scratch.
std::vector<bool> LevelNavigation::findWindowsReached() const
{
    std::vector<bool> windowsReached;
    std::vector<sf::Vector2f> path;
    float cost = 0.0f;
    for (const Window* window : level_.getWindows())
    {
        const sf::Vector2f centre =
            window->getPosition() + sf::Vector2f(window->getWidth(), window->getHeight()) / 2.0f;
        bool reached = false;
        for (const ZombieSpawnPoint* point : level_.getSpawnPoints())
            if (reaches(point->getPosition(), centre, path, cost))
            {
                reached = true;
                break;
            }
        windowsReached.push_back(reached);
    }
    return windowsReached;
}

// Returns false, leaving exit untouched, without a player or grid, when the player stands in a
// blocked cell, or when no border cell shares the player's region. Doors are removed and windows
// added as blockers, so only open ground and bought doors lead out.
bool LevelNavigation::findPlayerExit(sf::Vector2f& exit) const
{
    const LevelGraph* graph = LevelGraph::instance();
    const Player* player = level_.getPlayer();
    if (!player || !hasGrid() || isInsideBlocked(player->getPosition()))
        return false;
    std::vector<CellBox> windows;
    for (const Window* window : level_.getWindows())
        windows.push_back(boxOf(window));
    GridChange bought(doorBoxes(level_), false);
    // Locals are destroyed in reverse order, so the windows come out before the doors go back.
    GridChange boarded(windows, true);
    const RegionMap regions(*graph);
    const int columns = graph->getColumns();
    const int rows = graph->getRows();
    const int own = regions.regionAt(clampedIndex(player->getPosition().x / graph->getCellWidth(), columns),
                                     clampedIndex(player->getPosition().y / graph->getCellHeight(), rows));
    if (own == RegionMap::NO_REGION)
        return false;
    // The border cell nearest the player's start, as the way out an author looks for.
    const sf::Vector2f start = player->getPosition();
    float nearest = -1.0f;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const bool border = row == 0 || column == 0 || row == rows - 1 || column == columns - 1;
            if (!border || regions.regionAt(column, row) != own)
                continue;
            const sf::Vector2f corner(static_cast<float>(column * graph->getCellWidth()),
                                      static_cast<float>(row * graph->getCellHeight()));
            const sf::Vector2f away = corner - start;
            // Squared distance is enough for comparing; nearest stays -1 until a candidate is
            // found, and with strict < a tie keeps the first cell in row order.
            const float distance = away.x * away.x + away.y * away.y;
            if (nearest < 0.0f || distance < nearest)
            {
                nearest = distance;
                exit = corner;
            }
        }
    return nearest >= 0.0f;
}

void LevelNavigation::findDoorsSeparating()
{
    std::vector<CellBox> windows;
    for (const Window* window : level_.getWindows())
        windows.push_back(boxOf(window));
    // Doors stay as loaded while windows are boarded, and this one region map is shared by every
    // doorSeparates call.
    GridChange boarded(windows, true);
    const RegionMap closed(*LevelGraph::instance());
    for (std::size_t i = 0; i < level_.getDoors().size(); ++i)
        doorsSeparating_.push_back(doorSeparates(i, closed));
}

// Checks the same one-cell-widened range as touchesRegion around this door alone, with the other
// doors still closed.
bool LevelNavigation::doorSeparates(std::size_t index, const RegionMap& closed) const
{
    LevelGraph* graph = LevelGraph::instance();
    if (graph->getColumns() == 0)
        return false;
    const CellBox box = boxOf(level_.getDoors()[index]);
    const double cellW = graph->getCellWidth();
    const double cellH = graph->getCellHeight();
    const int columns = graph->getColumns();
    const int rows = graph->getRows();
    const int firstColumn = clampedIndex(std::floor(box.x / cellW) - 1.0, columns);
    const int firstRow = clampedIndex(std::floor(box.y / cellH) - 1.0, rows);
    const int lastColumn = clampedIndex(std::ceil((static_cast<double>(box.x) + box.width) / cellW), columns);
    const int lastRow = clampedIndex(std::ceil((static_cast<double>(box.y) + box.height) / cellH), rows);

    // Cells the door alone was blocking.
    std::set<std::pair<int, int>> freed;
    {
        // Freed cells are those with no region in the closed map that become free once this door
        // is taken out, the door's own cells; the door returns when opened leaves its scope, and
        // the flood fill below reads only freed and closed.
        GridChange opened({box}, false);
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column)
                if (closed.regionAt(column, row) == RegionMap::NO_REGION && !graph->isBlocked(column, row))
                    freed.insert({column, row});
    }
    // Each connected piece of the doorway joins the regions around it.
    std::set<std::pair<int, int>> seen;
    for (const auto& start : freed)
    {
        // seen keeps one flood fill per connected piece.
        if (!seen.insert(start).second)
            continue;
        std::set<int> touched;
        std::vector<std::pair<int, int>> pending{start};
        while (!pending.empty())
        {
            const auto [column, row] = pending.back();
            pending.pop_back();
            // Steps to all eight neighbours, diagonals included: freed neighbours extend the
            // piece, the others add their region if they have one.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const std::pair<int, int> next{column + dx, row + dy};
                    if (freed.count(next))
                    {
                        if (seen.insert(next).second)
                            pending.push_back(next);
                        continue;
                    }
                    const int region = closed.regionAt(next.first, next.second);
                    if (region != RegionMap::NO_REGION)
                        touched.insert(region);
                }
        }
        // A door between a room in region 1 and a hall in region 2 touches both and separates; one
        // that only borders region 1 does not.
        if (touched.size() >= 2)
            return true;
    }
    return false;
}

bool LevelNavigation::isInsideBlocked(sf::Vector2f point) const
{
    const LevelGraph* graph = LevelGraph::instance();
    // Off-grid points, NaN included since every comparison fails, count as not blocked; otherwise
    // any blocker count above zero does.
    const double column = std::floor(point.x / graph->getCellWidth());
    const double row = std::floor(point.y / graph->getCellHeight());
    if (!(column >= 0.0 && row >= 0.0 && column < graph->getColumns() && row < graph->getRows()))
        return false;
    return graph->blockedCountAt(static_cast<int>(column), static_cast<int>(row)) > 0;
}

void LevelNavigation::findPlayerArea()
{
    const Player* player = level_.getPlayer();
    if (!player || !hasGrid())
    {
        // Without a player or a grid there is nothing to measure against; other findings say why.
        pickupsReachable_.assign(level_.getPickups().size(), true);
        doorsReachable_.assign(level_.getDoors().size(), true);
        return;
    }
    // Every door is removed and every window boarded; when the player stands in a blocked cell own
    // is NO_REGION and every pickup and door reads unreachable.
    GridChange bought(doorBoxes(level_), false);
    GridChange boarded(windowBoxes(level_), true);
    const RegionMap regions(*LevelGraph::instance());
    const int own = regionOf(regions, player->getPosition());
    for (const WeaponPickup* pickup : level_.getPickups())
    {
        const sf::Vector2f at = pickup->getPosition();
        // A pickup is taken as a square of side 2 * MARKER_OFFSET centred on its position.
        const float half = LevelVocabulary::MARKER_OFFSET;
        pickupsReachable_.push_back(
            touchesRegion({at.x - half, at.y - half, 2.0f * half, 2.0f * half}, regions, own));
    }
    for (const Door* door : level_.getDoors())
        doorsReachable_.push_back(touchesRegion(boxOf(door), regions, own));
}

void LevelNavigation::findSpawnBesidePlayer()
{
    const Player* player = level_.getPlayer();
    // A level without windows has no building to be outside of.
    if (!player || !hasGrid() || level_.getWindows().empty())
        return;
    // Doors stay as loaded; the loop ends early when the player has no region, and otherwise takes
    // the first spawn in creation order that shares the player's region.
    GridChange boarded(windowBoxes(level_), true);
    const RegionMap regions(*LevelGraph::instance());
    const int own = regionOf(regions, player->getPosition());
    const std::vector<ZombieSpawnPoint*>& points = level_.getSpawnPoints();
    for (std::size_t i = 0; i < points.size() && own != RegionMap::NO_REGION; ++i)
        if (regionOf(regions, points[i]->getPosition()) == own)
        {
            spawnBesidePlayer_ = static_cast<int>(i);
            return;
        }
}
