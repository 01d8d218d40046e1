/*
 * Wraps the level's navigation grid for the bot. rebuild copies the grid's size and marks the
 * cells the player may never enter. The cell queries, path search and floods then read that closed
 * set together with the grid's own blocked cells. Searches go through a private PathSearcher that
 * calls back into this class's PathGraph methods, so closed cells reach it as impassable edges.
 * rebuild must run before any query: until then the grid has no columns, cellAt returns NO_CELL,
 * and floods and fields come back empty.
 */
#include "autoplay/NavGrid.hpp"

#include "game/nav/LevelGraph.hpp"
#include "game/nav/PathSearcher.hpp"

#include <cfloat>
#include <cmath>
#include <deque>
#include <functional>
#include <queue>
#include <utility>

namespace
{
constexpr int NEIGHBOURS[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
}

NavGrid::NavGrid() : searcher_(std::make_unique<PathSearcher>(this, 4096, 8)) {}

NavGrid::~NavGrid() = default;

void NavGrid::rebuild(const std::vector<sf::FloatRect>& closedToPlayer)
{
    LevelGraph* graph = LevelGraph::instance();
    columns_ = graph->getColumns();
    rows_ = graph->getRows();
    cellWidth_ = graph->getCellWidth();
    cellHeight_ = graph->getCellHeight();
    // Every call starts with all cells open, so a rectangle that is no longer passed in (a door
    // opened) reopens its cells.
    closed_.assign(static_cast<std::size_t>(cellCount()), 0);
    for (const sf::FloatRect& rect : closedToPlayer)
        for (const int cell : cellsCovering(rect))
            closed_[static_cast<std::size_t>(cell)] = 1;
    searcher_->reset();
}

int NavGrid::cellAt(sf::Vector2f point) const
{
    if (columns_ <= 0 || rows_ <= 0 || cellWidth_ <= 0.0f || cellHeight_ <= 0.0f)
        return NO_CELL;
    // Clamps one axis to [0, count - 1]. Negative values and NaN (which fails the comparison) go
    // to 0, and values past the edge go to the last index. With cells 32 wide, x = 70 gives 2.19,
    // which is column 2, and x = -5 gives column 0.
    auto index = [](float value, int count)
    {
        const float whole = std::floor(value);
        if (!(whole > 0.0f))
            return 0;
        return whole >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(whole);
    };
    return index(point.y / cellHeight_, rows_) * columns_ + index(point.x / cellWidth_, columns_);
}

sf::Vector2f NavGrid::centreOf(int cell) const
{
    const int column = cell % columns_;
    const int row = cell / columns_;
    return {(static_cast<float>(column) + 0.5f) * cellWidth_, (static_cast<float>(row) + 0.5f) * cellHeight_};
}

bool NavGrid::isWalkable(int cell) const
{
    if (cell < 0 || cell >= cellCount() || closed_[static_cast<std::size_t>(cell)])
        return false;
    return !LevelGraph::instance()->isBlocked(cell % columns_, cell / columns_);
}

std::vector<int> NavGrid::cellsCovering(const sf::FloatRect& rect) const
{
    std::vector<int> cells;
    if (columns_ <= 0 || rows_ <= 0)
        return cells;
    // The last index is ceil(edge / size) - 1, so a rectangle ending exactly on a cell border
    // stops before the next cell. With 32-wide cells, left 0 width 32 covers column 0 only, width
    // 33 reaches column 1, and width 0 covers nothing.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(rect.left / cellWidth_)));
    const int lastColumn =
        std::min(columns_ - 1, static_cast<int>(std::ceil((rect.left + rect.width) / cellWidth_)) - 1);
    const int firstRow = std::max(0, static_cast<int>(std::floor(rect.top / cellHeight_)));
    const int lastRow =
        std::min(rows_ - 1, static_cast<int>(std::ceil((rect.top + rect.height) / cellHeight_)) - 1);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            cells.push_back(row * columns_ + column);
    return cells;
}

bool NavGrid::findPath(sf::Vector2f from, sf::Vector2f to, std::vector<sf::Vector2f>& path)
{
    path.clear();
    const int start = cellAt(from);
    const int goal = cellAt(to);
    // Points off the grid clamp to edge cells, so this fails only when the grid has no cells.
    if (start == NO_CELL || goal == NO_CELL)
        return false;
    if (start == goal)
    {
        path.push_back(centreOf(goal));
        return true;
    }
    // Door cells open between searches; forgetting the cached edges is cheap.
    searcher_->reset();
    float cost = 0.0f;
    if (searcher_->solve(start, goal, &states_, &cost) != PathSearcher::SOLVED)
        return false;
    for (const int state : states_)
        path.push_back(centreOf(state));
    return true;
}

void NavGrid::flood(int start, const std::vector<char>& extraOpen, std::vector<int>& parent) const
{
    parent.assign(static_cast<std::size_t>(std::max(cellCount(), 0)), NO_CELL);
    if (start < 0 || start >= cellCount())
        return;
    // Cells marked in extraOpen may be entered even though the grid blocks them, but a closed cell
    // stays out either way. The start itself is never tested.
    auto enterable = [&](int cell)
    {
        return isWalkable(cell) || (cell < static_cast<int>(extraOpen.size()) && extraOpen[cell] &&
                                    !closed_[static_cast<std::size_t>(cell)]);
    };
    std::deque<int> open{start};
    parent[start] = start;
    while (!open.empty())
    {
        const int cell = open.front();
        open.pop_front();
        const int column = cell % columns_;
        const int row = cell / columns_;
        for (const auto& step : NEIGHBOURS)
        {
            const int c = column + step[0];
            const int r = row + step[1];
            if (c < 0 || r < 0 || c >= columns_ || r >= rows_)
                continue;
            const int next = r * columns_ + c;
            // A set parent means the cell was already queued, so each cell is queued once and
            // keeps the first predecessor that reached it. NEIGHBOURS' order settles ties.
            if (parent[next] != NO_CELL || !enterable(next))
                continue;
            parent[next] = cell;
            open.push_back(next);
        }
    }
}

void NavGrid::zombieStepField(int start, std::vector<float>& steps) const
{
    // Dijkstra over the grid's own edges rather than this class's adjacentCost, so closed cells
    // such as window openings are crossed the way zombies cross them.
    steps.assign(static_cast<std::size_t>(std::max(cellCount(), 0)), -1.0f);
    if (start < 0 || start >= cellCount())
        return;
    LevelGraph* graph = LevelGraph::instance();
    using Entry = std::pair<float, int>;
    // greater makes this a min-queue on distance. A cell may sit in it several times, and entries
    // larger than its settled value are skipped below.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    std::vector<StateCost> edges;
    steps[start] = 0.0f;
    open.push({0.0f, start});
    while (!open.empty())
    {
        const auto [soFar, cell] = open.top();
        open.pop();
        if (soFar > steps[cell])
            continue;
        edges.clear();
        graph->adjacentCost(cell, &edges);
        for (const StateCost& edge : edges)
        {
            // Edges the grid prices at FLT_MAX or more are skipped as walls. For the other edges,
            // the price is replaced by the plain step length.
            if (!(edge.cost < FLT_MAX) || edge.state < 0 || edge.state >= cellCount())
                continue;
            const bool diagonal = edge.state % columns_ != cell % columns_ && edge.state / columns_ != cell / columns_;
            const float total = soFar + (diagonal ? LevelGraph::DIAGONAL_COST : LevelGraph::STRAIGHT_COST);
            if (steps[edge.state] < 0.0f || total < steps[edge.state])
            {
                steps[edge.state] = total;
                open.push({total, edge.state});
            }
        }
    }
}

float NavGrid::leastCostEstimate(int stateStart, int stateEnd)
{
    return LevelGraph::instance()->leastCostEstimate(stateStart, stateEnd);
}

void NavGrid::adjacentCost(int state, std::vector<StateCost>* adjacent)
{
    scratch_.clear();
    LevelGraph::instance()->adjacentCost(state, &scratch_);
    for (StateCost edge : scratch_)
    {
        // Edges into closed cells are kept but made impassable, so the searcher never routes
        // through them. Edges are appended, and adjacent is never cleared here.
        if (edge.state >= 0 && edge.state < cellCount() && closed_[static_cast<std::size_t>(edge.state)])
            edge.cost = LevelGraph::IMPASSABLE;
        adjacent->push_back(edge);
    }
}

void NavGrid::printStateInfo(int state)
{
    LevelGraph::instance()->printStateInfo(state);
}
