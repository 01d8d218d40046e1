// Path search on real game maps and generated levels: our LevelGraph::findPath against a plain A* written
// here, every answer checked against a plain Dijkstra of the same graph.
//
// Maps are read at run time from $ROTMARCH_BENCH_MAPS (default: ../shared/bench-maps beside the repository);
// their cases are skipped when the folder is missing.

#include "game/LevelGraph.hpp"
#include "game/LevelLoader.hpp"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace
{
std::atomic<std::size_t> allocationCount{0};
}

void* operator new(std::size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// GCC takes these for mismatched pairs once they are inlined into std::allocator; they are a matched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace
{
constexpr float CELL = LevelGraph::CELL_SIZE;
constexpr int QUERY_COUNT = 1000;
/// Levels above this many cells get fewer queries: a search across one can take milliseconds.
constexpr std::size_t LARGE_LEVEL = 100000;
constexpr int LARGE_QUERY_COUNT = 250;
constexpr int TIMED_PASSES = 5;
constexpr std::uint32_t SEED = 20240613;

struct Rect
{
    float x, y, width, height;
};

/// A level as the loader would hand it to the graph: walls, and doors that can be opened.
struct Level
{
    std::string name;
    int columns = 0;
    int rows = 0;
    std::vector<Rect> walls;
    std::vector<Rect> doors;
    std::vector<char> blocked; // with every door closed, as the graph sees it
    std::vector<char> doorCell;
};

void addWallCells(Level& level, int column, int row, int width, int height, bool door)
{
    (door ? level.doors : level.walls).push_back({column * CELL, row * CELL, width * CELL, height * CELL});
}

Level emptyLevel(const std::string& name, int columns, int rows)
{
    Level level;
    level.name = name;
    level.columns = columns;
    level.rows = rows;
    return level;
}

void buildGraph(const Level& level)
{
    LevelGraph& graph = *LevelGraph::instance();
    graph.setCellSize(CELL, CELL);
    graph.setLevelSize(level.columns * CELL, level.rows * CELL);
    for (const Rect& wall : level.walls)
        graph.addBlocker(wall.x, wall.y, wall.width, wall.height);
    for (const Rect& door : level.doors)
        graph.addBlocker(door.x, door.y, door.width, door.height);
}

/// Which cells are blocked, and which only by a door, as the graph itself counts them.
void markCells(Level& level)
{
    LevelGraph& graph = *LevelGraph::instance();
    buildGraph(level);
    const std::size_t cells = static_cast<std::size_t>(level.columns) * level.rows;
    level.blocked.assign(cells, 0);
    level.doorCell.assign(cells, 0);
    for (std::size_t cell = 0; cell < cells; ++cell)
        level.blocked[cell] =
            graph.isBlocked(static_cast<int>(cell) % level.columns, static_cast<int>(cell) / level.columns);
    for (const Rect& door : level.doors)
        graph.removeBlocker(door.x, door.y, door.width, door.height);
    for (std::size_t cell = 0; cell < cells; ++cell)
        level.doorCell[cell] =
            level.blocked[cell] &&
            !graph.isBlocked(static_cast<int>(cell) % level.columns, static_cast<int>(cell) / level.columns);
}

/// The shipped level's walls and doors, read as the level loader reads them: rectangles of the SVG's
/// layers, offset by their layer's transform, whose description names a wall or a door.
bool readSvgLevel(const std::filesystem::path& file, Level& level)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return false;
    const pugi::xml_node root = document.child("svg");
    const float width = static_cast<float>(std::atof(root.attribute("width").value()));
    const float height = static_cast<float>(std::atof(root.attribute("height").value()));
    if (!(width > 0.0f && height > 0.0f))
        return false;
    level = emptyLevel(file.stem().string(), static_cast<int>(std::ceil(width / CELL)),
                       static_cast<int>(std::ceil(height / CELL)));
    for (const pugi::xml_node layer : root.children("g"))
    {
        sf::Vector2f offset;
        if (!LevelLoader::layerOffsetFrom(layer.attribute("transform").value(), offset))
            return false;
        for (const pugi::xml_node rect : layer.children("rect"))
        {
            const std::string type = LevelLoader::typeWord(rect.child("desc").first_child().value());
            if (type != "wall" && type != "door")
                continue;
            auto number = [&](const char* name)
            { return static_cast<float>(std::atof(rect.attribute(name).value())); };
            (type == "door" ? level.doors : level.walls)
                .push_back(
                    {number("x") + offset.x, number("y") + offset.y, number("width"), number("height")});
        }
    }
    return true;
}

/// Adds every blocked cell of a character grid as walls, one per horizontal run.
void addRuns(Level& level, const std::vector<std::string>& lines, const std::string& blockedChars)
{
    for (int row = 0; row < level.rows; ++row)
    {
        int column = 0;
        while (column < level.columns)
        {
            if (blockedChars.find(lines[row][column]) == std::string::npos)
            {
                ++column;
                continue;
            }
            int end = column;
            while (end < level.columns && blockedChars.find(lines[row][end]) != std::string::npos)
                ++end;
            addWallCells(level, column, row, end - column, 1, false);
            column = end;
        }
    }
}

/// Grid map: "type octile", "height H", "width W", "map", then H rows; '.', 'G', 'S' free, all else blocked.
bool readGridMap(const std::filesystem::path& file, Level& level)
{
    std::ifstream in(file);
    std::string word;
    int height = 0;
    int width = 0;
    while (in >> word && word != "map")
    {
        if (word == "height")
            in >> height;
        else if (word == "width")
            in >> width;
    }
    if (word != "map" || width <= 0 || height <= 0)
        return false;
    std::vector<std::string> lines;
    std::string line;
    std::getline(in, line);
    while (static_cast<int>(lines.size()) < height && std::getline(in, line))
    {
        line.resize(width, '@');
        for (char& c : line)
            if (c != '.' && c != 'G' && c != 'S')
                c = '@';
        lines.push_back(line);
    }
    if (static_cast<int>(lines.size()) != height)
        return false;
    level = emptyLevel(file.stem().string(), width, height);
    addRuns(level, lines, "@");
    return true;
}

/// 64 x 48 cells: 4 x 3 rooms with doors in every dividing wall, furniture, most doors closed at first.
Level makeBuilding(std::mt19937& random)
{
    constexpr int COLUMNS = 64;
    constexpr int ROWS = 48;
    constexpr int ROOM = 16;
    Level level = emptyLevel("building64x48", COLUMNS, ROWS);
    addWallCells(level, 0, 0, COLUMNS, 1, false);
    addWallCells(level, 0, ROWS - 1, COLUMNS, 1, false);
    addWallCells(level, 0, 1, 1, ROWS - 2, false);
    addWallCells(level, COLUMNS - 1, 1, 1, ROWS - 2, false);

    // Each dividing wall segment between two rooms gets one door two cells wide.
    auto segment = [&](int column, int row, int length, bool vertical)
    {
        const int doorAt = std::uniform_int_distribution<int>(2, length - 4)(random);
        const int before = doorAt;
        const int after = length - doorAt - 2;
        if (vertical)
        {
            addWallCells(level, column, row, 1, before, false);
            addWallCells(level, column, row + doorAt, 1, 2, true);
            addWallCells(level, column, row + doorAt + 2, 1, after, false);
        }
        else
        {
            addWallCells(level, column, row, before, 1, false);
            addWallCells(level, column + doorAt, row, 2, 1, true);
            addWallCells(level, column + doorAt + 2, row, after, 1, false);
        }
    };
    // Segments overlap where walls cross, so no gap is left for a diagonal step at the crossing.
    for (int wall = 1; wall < COLUMNS / ROOM; ++wall)
        for (int room = 0; room < ROWS / ROOM; ++room)
            segment(wall * ROOM, room * ROOM, ROOM + 1, true);
    for (int wall = 1; wall < ROWS / ROOM; ++wall)
        for (int room = 0; room < COLUMNS / ROOM; ++room)
            segment(room * ROOM, wall * ROOM, ROOM + 1, false);

    std::uniform_int_distribution<int> size(1, 3);
    std::uniform_int_distribution<int> offset(3, ROOM - 6);
    for (int roomRow = 0; roomRow < ROWS / ROOM; ++roomRow)
        for (int roomColumn = 0; roomColumn < COLUMNS / ROOM; ++roomColumn)
            for (int piece = 0; piece < 3; ++piece)
                addWallCells(level, roomColumn * ROOM + offset(random), roomRow * ROOM + offset(random),
                             size(random), size(random), false);
    return level;
}

/// 512 x 512 cells: a maze of 3-cell corridors and 1-cell walls, with a few walls knocked out for loops.
Level makeMaze(std::mt19937& random)
{
    constexpr int NODES = 128;
    constexpr int PITCH = 4;
    const int size = NODES * PITCH;
    std::vector<std::string> lines(size, std::string(size, '@'));
    auto carve = [&](int column, int row, int width, int height)
    {
        for (int j = row; j < row + height; ++j)
            for (int i = column; i < column + width; ++i)
                lines[j][i] = '.';
    };
    std::vector<char> visited(NODES * NODES, 0);
    std::vector<int> stack = {0};
    visited[0] = 1;
    carve(1, 1, 3, 3);
    const int stepX[4] = {1, -1, 0, 0};
    const int stepY[4] = {0, 0, 1, -1};
    while (!stack.empty())
    {
        const int node = stack.back();
        const int x = node % NODES;
        const int y = node / NODES;
        int options[4];
        int count = 0;
        for (int d = 0; d < 4; ++d)
        {
            const int nx = x + stepX[d];
            const int ny = y + stepY[d];
            if (nx >= 0 && ny >= 0 && nx < NODES && ny < NODES && !visited[ny * NODES + nx])
                options[count++] = d;
        }
        if (count == 0)
        {
            stack.pop_back();
            continue;
        }
        const int d = options[std::uniform_int_distribution<int>(0, count - 1)(random)];
        const int nx = x + stepX[d];
        const int ny = y + stepY[d];
        visited[ny * NODES + nx] = 1;
        carve(std::min(x, nx) * PITCH + 1, std::min(y, ny) * PITCH + 1, stepX[d] ? PITCH + 3 : 3,
              stepY[d] ? PITCH + 3 : 3);
        stack.push_back(ny * NODES + nx);
    }
    std::uniform_int_distribution<int> node(1, NODES - 2);
    for (int hole = 0; hole < NODES * NODES / 20; ++hole)
        carve(node(random) * PITCH, node(random) * PITCH + 1, 1, 3);
    Level level = emptyLevel("maze512", size, size);
    addRuns(level, lines, "@");
    return level;
}

/// 512 x 512 cells of open ground scattered with rectangular obstacles.
Level makeOpenField(std::mt19937& random)
{
    constexpr int SIZE = 512;
    Level level = emptyLevel("open512", SIZE, SIZE);
    std::uniform_int_distribution<int> position(0, SIZE - 1);
    std::uniform_int_distribution<int> extent(1, 12);
    for (int obstacle = 0; obstacle < 2500; ++obstacle)
        addWallCells(level, position(random), position(random), extent(random), extent(random), false);
    return level;
}

struct Event
{
    enum Kind
    {
        QUERY,
        OPEN_DOOR,
        CLOSE_DOORS
    } kind;
    float fromX, fromY, toX, toY;
    int door;
};

struct Scenario
{
    std::string name;
    const Level* level;
    std::vector<Event> events;
};

/// A point somewhere inside the cell corner's catchment, so that rounding is exercised.
sf::Vector2f pointNear(int cell, int columns, std::mt19937& random)
{
    std::uniform_real_distribution<float> jitter(-12.0f, 12.0f);
    return {(cell % columns) * CELL + jitter(random), (cell / columns) * CELL + jitter(random)};
}

std::vector<int> freeCells(const Level& level, bool countDoorsFree)
{
    std::vector<int> cells;
    for (int cell = 0; cell < static_cast<int>(level.blocked.size()); ++cell)
        if (!level.blocked[cell] || (countDoorsFree && level.doorCell[cell]))
            cells.push_back(cell);
    return cells;
}

/// Random pairs of free points; with doors, all start closed, one more opens every 50 queries and all close
/// again once every door is open.
/// Without door events the level is played with every door open.
void openEveryDoorUnless(bool withDoors, Scenario& scenario)
{
    if (!withDoors)
        for (int door = 0; door < static_cast<int>(scenario.level->doors.size()); ++door)
            scenario.events.push_back({Event::OPEN_DOOR, 0, 0, 0, 0, door});
}

int queryCount(const Level& level)
{
    return level.blocked.size() > LARGE_LEVEL ? LARGE_QUERY_COUNT : QUERY_COUNT;
}

Scenario makePairs(const Level& level, bool withDoors)
{
    std::mt19937 random(SEED);
    const std::vector<int> cells = freeCells(level, false);
    std::uniform_int_distribution<std::size_t> pick(0, cells.size() - 1);
    Scenario scenario{level.name + (withDoors ? "/pairs+doors" : "/pairs"), &level, {}};
    openEveryDoorUnless(withDoors, scenario);
    int nextDoor = 0;
    for (int query = 0; query < queryCount(level); ++query)
    {
        if (withDoors && query > 0 && query % 50 == 0)
        {
            if (nextDoor == static_cast<int>(level.doors.size()))
            {
                scenario.events.push_back({Event::CLOSE_DOORS, 0, 0, 0, 0, 0});
                nextDoor = 0;
            }
            scenario.events.push_back({Event::OPEN_DOOR, 0, 0, 0, 0, nextDoor++});
        }
        const sf::Vector2f from = pointNear(cells[pick(random)], level.columns, random);
        const sf::Vector2f to = pointNear(cells[pick(random)], level.columns, random);
        scenario.events.push_back({Event::QUERY, from.x, from.y, to.x, to.y, 0});
    }
    return scenario;
}

/// Zombies chasing one player, as the game asks: 100 zombies wandering, each asking in turn for a path to
/// the player, who steps to a neighbouring cell every 25 queries. With doors, one opens every 100 queries.
Scenario makeSwarm(const Level& level, bool withDoors)
{
    constexpr int ZOMBIES = 100;
    constexpr int QUERIES_PER_PLAYER_STEP = 25;
    std::mt19937 random(SEED + 1);
    const std::vector<int> cells = freeCells(level, false);
    std::uniform_int_distribution<std::size_t> pick(0, cells.size() - 1);
    std::vector<int> zombies(ZOMBIES);
    for (int& zombie : zombies)
        zombie = cells[pick(random)];
    int player = cells[pick(random)];

    auto wander = [&](int cell)
    {
        const int column = cell % level.columns + std::uniform_int_distribution<int>(-1, 1)(random);
        const int row = cell / level.columns + std::uniform_int_distribution<int>(-1, 1)(random);
        if (column < 0 || row < 0 || column >= level.columns || row >= level.rows)
            return cell;
        const int next = row * level.columns + column;
        return level.blocked[next] ? cell : next;
    };

    Scenario scenario{level.name + (withDoors ? "/swarm+doors" : "/swarm"), &level, {}};
    openEveryDoorUnless(withDoors, scenario);
    int nextDoor = 0;
    for (int query = 0; query < queryCount(level); ++query)
    {
        if (query > 0 && query % QUERIES_PER_PLAYER_STEP == 0)
            player = wander(player);
        if (withDoors && query > 0 && query % 100 == 0)
        {
            if (nextDoor == static_cast<int>(level.doors.size()))
            {
                scenario.events.push_back({Event::CLOSE_DOORS, 0, 0, 0, 0, 0});
                nextDoor = 0;
            }
            scenario.events.push_back({Event::OPEN_DOOR, 0, 0, 0, 0, nextDoor++});
        }
        int& zombie = zombies[query % ZOMBIES];
        zombie = wander(zombie);
        const sf::Vector2f from = pointNear(zombie, level.columns, random);
        const sf::Vector2f to = pointNear(player, level.columns, random);
        scenario.events.push_back({Event::QUERY, from.x, from.y, to.x, to.y, 0});
    }
    return scenario;
}

/// Array-based search over the graph interface with std::priority_queue and closed/open arrays; the
/// heuristic is the graph's estimate, or none for Dijkstra. Only the entries a search touched are cleared
/// before the next, so it is not charged for wiping arrays of 260,000 cells.
class PlainSearch
{
public:
    PlainSearch(PathGraph& graph, std::size_t stateCount, bool useEstimate)
        : graph_(graph), useEstimate_(useEstimate), cost_(stateCount, FLT_MAX), parent_(stateCount, -1),
          closed_(stateCount, 0), open_(stateCount, 0)
    {
        std::vector<Entry> storage;
        storage.reserve(stateCount);
        queue_ = Queue(Later{}, std::move(storage));
        touched_.reserve(stateCount);
        adjacent_.reserve(8);
    }

    int solve(int start, int goal, std::vector<int>& path, float& cost)
    {
        path.clear();
        cost = 0.0f;
        if (start == goal)
            return PathSearcher::START_END_SAME;
        for (const int state : touched_)
        {
            cost_[state] = FLT_MAX;
            closed_[state] = 0;
            open_[state] = 0;
        }
        touched_.clear();
        while (!queue_.empty())
            queue_.pop();

        touch(start);
        cost_[start] = 0.0f;
        parent_[start] = -1;
        open_[start] = 1;
        queue_.push({estimate(start, goal), start});
        while (!queue_.empty())
        {
            const int current = queue_.top().state;
            queue_.pop();
            if (closed_[current])
                continue;
            closed_[current] = 1;
            open_[current] = 0;
            if (current == goal)
            {
                for (int state = goal; state >= 0; state = parent_[state])
                    path.push_back(state);
                std::reverse(path.begin(), path.end());
                cost = cost_[goal];
                return PathSearcher::SOLVED;
            }
            adjacent_.clear();
            graph_.adjacentCost(current, &adjacent_);
            for (const StateCost& edge : adjacent_)
            {
                if (edge.cost >= FLT_MAX || closed_[edge.state])
                    continue;
                const float cost = cost_[current] + edge.cost;
                if (cost < cost_[edge.state])
                {
                    touch(edge.state);
                    cost_[edge.state] = cost;
                    parent_[edge.state] = current;
                    open_[edge.state] = 1;
                    queue_.push({cost + estimate(edge.state, goal), edge.state});
                }
            }
        }
        return PathSearcher::NO_SOLUTION;
    }

private:
    struct Entry
    {
        float priority;
        int state;
    };
    struct Later
    {
        bool operator()(const Entry& a, const Entry& b) const { return a.priority > b.priority; }
    };
    using Queue = std::priority_queue<Entry, std::vector<Entry>, Later>;

    float estimate(int state, int goal)
    {
        return useEstimate_ ? graph_.leastCostEstimate(state, goal) : 0.0f;
    }
    void touch(int state)
    {
        if (!open_[state] && cost_[state] == FLT_MAX)
            touched_.push_back(state);
    }

    PathGraph& graph_;
    bool useEstimate_;
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<char> closed_;
    std::vector<char> open_;
    std::vector<int> touched_;
    std::vector<StateCost> adjacent_;
    Queue queue_;
};

/// The reference's findPath: the same point mapping and output as LevelGraph::findPath.
int referenceFindPath(PlainSearch& search, std::vector<int>& states, const Event& query,
                      std::vector<sf::Vector2f>& path, float& cost)
{
    LevelGraph& graph = *LevelGraph::instance();
    const int code = search.solve(graph.stateAt(query.fromX, query.fromY),
                                  graph.stateAt(query.toX, query.toY), states, cost);
    if (code == PathSearcher::SOLVED)
        for (const int state : states)
            path.push_back(graph.positionOf(state));
    return code;
}

struct Answer
{
    int code;
    float cost;
    std::vector<sf::Vector2f> path;
};

using Finder = std::function<int(const Event&, std::vector<sf::Vector2f>&, float&)>;

/// Plays the scenario from a freshly built graph; onQuery sees each query with its answer.
void play(const Scenario& scenario, const Finder& find,
          const std::function<void(std::size_t, const Event&, int, float, const std::vector<sf::Vector2f>&)>&
              onQuery,
          std::vector<sf::Vector2f>& path)
{
    LevelGraph& graph = *LevelGraph::instance();
    const Level& level = *scenario.level;
    // Doors are closed at the start of each play; opened ones are put back without rebuilding the graph,
    // so a warmed-up searcher keeps its storage.
    std::vector<char> open(level.doors.size(), 0);
    auto closeDoors = [&]
    {
        for (std::size_t door = 0; door < open.size(); ++door)
            if (open[door])
            {
                const Rect& rect = level.doors[door];
                graph.addBlocker(rect.x, rect.y, rect.width, rect.height);
                open[door] = 0;
            }
    };
    std::size_t query = 0;
    for (const Event& event : scenario.events)
    {
        if (event.kind == Event::CLOSE_DOORS)
        {
            closeDoors();
        }
        else if (event.kind == Event::OPEN_DOOR)
        {
            const Rect& rect = level.doors[event.door];
            graph.removeBlocker(rect.x, rect.y, rect.width, rect.height);
            open[event.door] = 1;
        }
        else
        {
            path.clear();
            float cost = 0.0f;
            const int code = find(event, path, cost);
            onQuery(query++, event, code, cost, path);
        }
    }
    closeDoors();
}

struct Check
{
    int reachMismatches = 0;
    int invalidPaths = 0;
    int solved = 0;
    double ratioSum = 0.0;
    double ratioMax = 0.0;
};

/// Dijkstra's answer to every query of a scenario, computed once per scenario.
const std::vector<Answer>& optimalAnswers(const Scenario& scenario)
{
    static std::map<std::string, std::vector<Answer>> cache;
    auto found = cache.find(scenario.name);
    if (found != cache.end())
        return found->second;
    std::vector<Answer>& answers = cache[scenario.name];
    LevelGraph& graph = *LevelGraph::instance();
    buildGraph(*scenario.level);
    PlainSearch dijkstra(graph, scenario.level->blocked.size(), false);
    std::vector<int> states;
    std::vector<sf::Vector2f> path;
    play(
        scenario,
        [&](const Event& e, std::vector<sf::Vector2f>& p, float& c)
        { return referenceFindPath(dijkstra, states, e, p, c); },
        [&](std::size_t, const Event&, int code, float cost, const std::vector<sf::Vector2f>&) {
            answers.push_back({code, cost, {}});
        },
        path);
    return answers;
}

/// Checks one answer: same reachability as Dijkstra; a path of neighbouring cells from start to goal that
/// never enters a blocked cell and costs what its steps cost.
void checkAnswer(Check& check, const Answer& optimal, const Event& query, int code, float cost,
                 const std::vector<sf::Vector2f>& path)
{
    LevelGraph& graph = *LevelGraph::instance();
    if (code != optimal.code)
    {
        ++check.reachMismatches;
        return;
    }
    if (code != PathSearcher::SOLVED)
    {
        if (!path.empty())
            ++check.invalidPaths;
        return;
    }
    bool valid = path.size() >= 2 &&
                 graph.stateAt(path.front().x, path.front().y) == graph.stateAt(query.fromX, query.fromY) &&
                 graph.stateAt(path.back().x, path.back().y) == graph.stateAt(query.toX, query.toY);
    double summed = 0.0;
    std::vector<StateCost> adjacent;
    for (std::size_t i = 1; valid && i < path.size(); ++i)
    {
        const int from = graph.stateAt(path[i - 1].x, path[i - 1].y);
        const int to = graph.stateAt(path[i].x, path[i].y);
        adjacent.clear();
        graph.adjacentCost(from, &adjacent);
        const auto edge =
            std::find_if(adjacent.begin(), adjacent.end(), [&](const StateCost& e) { return e.state == to; });
        valid = edge != adjacent.end() && edge->cost < FLT_MAX;
        if (valid)
            summed += edge->cost;
    }
    if (!valid || std::fabs(summed - cost) > 1e-3 * std::max(1.0, summed))
    {
        ++check.invalidPaths;
        return;
    }
    ++check.solved;
    const double ratio = optimal.cost > 0.0f ? cost / static_cast<double>(optimal.cost) : 1.0;
    check.ratioSum += ratio;
    check.ratioMax = std::max(check.ratioMax, ratio);
}

struct Result
{
    double median = 0.0;
    double mean = 0.0;
    double p99 = 0.0;
    double allocationsPerQuery = 0.0;
    Check check;

    double costRatioMean() const { return check.solved ? check.ratioSum / check.solved : 1.0; }
};

/// One searcher's side of a case: how it answers, its check and its timings.
struct Contender
{
    Finder find;
    Result result;
    std::vector<double> samples;
    std::size_t allocations = 0;

    void summarise(std::size_t queries)
    {
        // Each query's best time over the passes: the machine is shared, and a query preempted in one pass
        // is not slower for it.
        std::vector<double> best(samples.begin(), samples.begin() + queries);
        for (std::size_t i = queries; i < samples.size(); ++i)
            best[i % queries] = std::min(best[i % queries], samples[i]);
        std::sort(best.begin(), best.end());
        result.median = best[best.size() / 2];
        double sum = 0.0;
        for (const double sample : best)
            sum += sample;
        result.mean = sum / best.size();
        result.p99 = best[static_cast<std::size_t>(std::ceil(0.99 * best.size())) - 1];
        result.allocationsPerQuery = static_cast<double>(allocations) / samples.size();
    }
};

std::vector<std::pair<std::string, std::pair<Result, Result>>> results; // scenario -> ours, reference

/// Plays the scenario with both searchers, passes alternating so that a change in the machine's load falls
/// on both alike.
void runCase(benchmark::State& state, const Scenario* scenario)
{
    LevelGraph& graph = *LevelGraph::instance();
    const std::vector<Answer>& optimal = optimalAnswers(*scenario);
    buildGraph(*scenario->level);
    const std::size_t queries = optimal.size();

    PlainSearch plain(graph, scenario->level->blocked.size(), true);
    std::vector<int> states;
    states.reserve(scenario->level->blocked.size());
    Contender ours{[&](const Event& e, std::vector<sf::Vector2f>& p, float& c)
                   { return graph.findPath(e.fromX, e.fromY, e.toX, e.toY, p, c); },
                   {},
                   {},
                   0};
    Contender reference{[&](const Event& e, std::vector<sf::Vector2f>& p, float& c)
                        { return referenceFindPath(plain, states, e, p, c); },
                        {},
                        {},
                        0};
    std::vector<sf::Vector2f> path;
    path.reserve(scenario->level->blocked.size());

    // The first play of each warms it up and is checked; the timed plays repeat it.
    for (Contender* contender : {&ours, &reference})
    {
        play(
            *scenario, contender->find,
            [&](std::size_t index, const Event& query, int code, float cost,
                const std::vector<sf::Vector2f>& p)
            { checkAnswer(contender->result.check, optimal[index], query, code, cost, p); },
            path);
        contender->samples.reserve(static_cast<std::size_t>(TIMED_PASSES) * queries);
    }

    const auto ignore = [](std::size_t, const Event&, int, float, const std::vector<sf::Vector2f>&) {};
    for (auto _ : state)
    {
        double seconds = 0.0;
        for (Contender* contender : {&ours, &reference})
        {
            const Finder timed = [&](const Event& e, std::vector<sf::Vector2f>& p, float& c)
            {
                const std::size_t allocationsBefore = allocationCount.load(std::memory_order_relaxed);
                const auto begin = std::chrono::steady_clock::now();
                const int code = contender->find(e, p, c);
                const auto end = std::chrono::steady_clock::now();
                contender->allocations += allocationCount.load(std::memory_order_relaxed) - allocationsBefore;
                const double micros = std::chrono::duration<double, std::micro>(end - begin).count();
                contender->samples.push_back(micros);
                if (contender == &ours)
                    seconds += micros * 1e-6;
                return code;
            };
            play(*scenario, timed, ignore, path);
        }
        state.SetIterationTime(seconds);
    }

    ours.summarise(queries);
    reference.summarise(queries);
    results.push_back({scenario->name, {ours.result, reference.result}});

    const Result& o = ours.result;
    const Result& r = reference.result;
    state.counters["median_us"] = o.median;
    state.counters["mean_us"] = o.mean;
    state.counters["p99_us"] = o.p99;
    state.counters["ref_median_us"] = r.median;
    state.counters["median_vs_ref"] = o.median / r.median;
    state.counters["allocs_per_query"] = o.allocationsPerQuery;
    state.counters["solved"] = o.check.solved;
    state.counters["cost_ratio_mean"] = o.costRatioMean();
    state.counters["cost_ratio_max"] = o.check.ratioMax;
    state.counters["bad"] =
        o.check.reachMismatches + o.check.invalidPaths + r.check.reachMismatches + r.check.invalidPaths;
}

void printSummary()
{
    std::printf("\n%-26s %5s | %8s %8s %8s | %8s %8s %8s | %7s | %6s %6s | %8s %7s | %8s %7s | %3s\n", "case",
                "solved", "median", "mean", "p99", "ref med", "ref mean", "ref p99", "med/ref", "allocs",
                "ref", "cost avg", "max", "ref avg", "max", "bad");
    for (const auto& [name, pair] : results)
    {
        const Result& o = pair.first;
        const Result& r = pair.second;
        std::printf(
            "%-26s %5d | %6.1fus %6.1fus %6.1fus | %6.1fus %6.1fus %6.1fus | %7.3f | %6.3f %6.3f | %8.5f "
            "%7.4f | %8.5f %7.4f | %3d\n",
            name.c_str(), o.check.solved, o.median, o.mean, o.p99, r.median, r.mean, r.p99,
            o.median / r.median, o.allocationsPerQuery, r.allocationsPerQuery, o.costRatioMean(),
            o.check.ratioMax, r.costRatioMean(), r.check.ratioMax,
            o.check.reachMismatches + o.check.invalidPaths + r.check.reachMismatches + r.check.invalidPaths);
    }
    std::printf(
        "Times per query, each query's best of %d passes; allocations per query after warm-up; cost =\n"
        "path cost / Dijkstra's optimum over solved queries; bad = reachability mismatches + invalid paths\n"
        "of either searcher; ref = plain A* (std::priority_queue, closed/open arrays, same graph).\n",
        TIMED_PASSES);
}

std::filesystem::path repositoryRoot()
{
    // This file lives in bench/ at the repository root.
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

std::filesystem::path mapsFolder()
{
    if (const char* configured = std::getenv("ROTMARCH_BENCH_MAPS"))
        return configured;
    return repositoryRoot() / ".." / "shared" / "bench-maps";
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);

    std::vector<std::unique_ptr<Level>> levels;
    const std::filesystem::path shipped = repositoryRoot() / "data" / "maps" / "test_map.svg";
    auto shippedLevel = std::make_unique<Level>();
    if (readSvgLevel(shipped, *shippedLevel))
        levels.push_back(std::move(shippedLevel));
    else
        std::fprintf(stderr, "PathBench: cannot read %s; its case is skipped\n", shipped.c_str());
    std::mt19937 random(SEED);
    levels.push_back(std::make_unique<Level>(makeBuilding(random)));
    levels.push_back(std::make_unique<Level>(makeMaze(random)));
    levels.push_back(std::make_unique<Level>(makeOpenField(random)));

    const std::filesystem::path folder = mapsFolder();
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".map")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
        {
            auto level = std::make_unique<Level>();
            if (readGridMap(file, *level))
                levels.push_back(std::move(level));
            else
                std::fprintf(stderr, "PathBench: cannot read %s, skipped\n", file.c_str());
        }
    }
    else
    {
        std::fprintf(stderr, "PathBench: no maps at %s (set ROTMARCH_BENCH_MAPS); map cases skipped\n",
                     folder.c_str());
    }
    for (const auto& level : levels)
        markCells(*level);

    std::vector<std::unique_ptr<Scenario>> scenarios;
    for (const auto& level : levels)
    {
        if (freeCells(*level, false).size() < 2)
            continue;
        const bool hasDoors = !level->doors.empty();
        scenarios.push_back(std::make_unique<Scenario>(makePairs(*level, false)));
        scenarios.push_back(std::make_unique<Scenario>(makeSwarm(*level, false)));
        if (hasDoors)
        {
            scenarios.push_back(std::make_unique<Scenario>(makePairs(*level, true)));
            scenarios.push_back(std::make_unique<Scenario>(makeSwarm(*level, true)));
        }
    }
    for (const auto& scenario : scenarios)
        benchmark::RegisterBenchmark(scenario->name.c_str(), runCase, scenario.get())
            ->UseManualTime()
            ->Iterations(TIMED_PASSES)
            ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    benchmark::Shutdown();
    return 0;
}
