/*
 * Builds bench levels from one seeded Random. building and openField add wall rectangles to the
 * level directly, while maze and caves first draw '@' and '.' into a grid of strings and then turn
 * each row's wall runs into rectangles with addRuns. Every draw goes through random_, so a level
 * depends on the seed and on which levels the same generator made before it. addSealedRoom works
 * on either form: it draws into the strings when given them and adds rectangles otherwise.
 */
#include "LevelGenerator.hpp"

#include <algorithm>

namespace
{
constexpr char WALL = '@';
constexpr char FLOOR = '.';
// Side of the sealed square, ring included, so its inside is 10 by 10.
constexpr int SEALED_ROOM = 12;
} // namespace

LevelGenerator::LevelGenerator(std::uint32_t seed) : random_(seed) {}

BenchLevel LevelGenerator::building(const std::string& name, int columns, int rows, int roomSize)
{
    BenchLevel level(name, columns, rows);
    // The outer ring: top and bottom rows at full width, left and right columns between them.
    level.addCells(0, 0, columns, 1, false);
    level.addCells(0, rows - 1, columns, 1, false);
    level.addCells(0, 1, 1, rows - 2, false);
    level.addCells(columns - 1, 1, 1, rows - 2, false);

    // A wall of length cells along one axis, split into wall, a two-cell door passed with the flag
    // set, and wall; with length 13 and doorAt 5 the parts cover cells 0–4, 5–6 and 7–12.
    auto segment = [&](int column, int row, int length, bool vertical)
    {
        const int doorAt = random_.uniformInt(2, length - 4);
        const int after = length - doorAt - 2;
        const int along[3] = {0, doorAt, doorAt + 2};
        const int extent[3] = {doorAt, 2, after};
        for (int part = 0; part < 3; ++part)
        {
            if (vertical)
                level.addCells(column, row + along[part], 1, extent[part], part == 1);
            else
                level.addCells(column + along[part], row, extent[part], 1, part == 1);
        }
    };
    // Segments overlap where walls cross, so no gap is left for a diagonal step at the crossing.
    const int roomColumns = columns / roomSize;
    // Division truncates: with 100 columns and rooms of 12 there are 8 room columns and dividing
    // walls at 12, 24 … 84, so the cells past 96 join the last room.
    const int roomRows = rows / roomSize;
    // Each segment is roomSize + 1 long, so it runs from one crossing to the next and shares its
    // end cell with the neighbouring segment.
    for (int wall = 1; wall < roomColumns; ++wall)
        for (int room = 0; room < roomRows; ++room)
            segment(wall * roomSize, room * roomSize, roomSize + 1, true);
    for (int wall = 1; wall < roomRows; ++wall)
        for (int room = 0; room < roomColumns; ++room)
            segment(room * roomSize, wall * roomSize, roomSize + 1, false);

    // Furniture: three rectangles per room, each side drawn with bounds 1 and 3, placed at an
    // offset drawn with bounds 3 and roomSize - 6 from the room's corner.
    const auto size = [&](Random& r) { return r.uniformInt(1, 3); };
    const auto offset = [&](Random& r) { return r.uniformInt(3, roomSize - 6); };
    for (int roomRow = 0; roomRow < roomRows; ++roomRow)
        for (int roomColumn = 0; roomColumn < roomColumns; ++roomColumn)
            for (int piece = 0; piece < 3; ++piece)
                level.addCells(roomColumn * roomSize + offset(random_), roomRow * roomSize + offset(random_),
                               size(random_), size(random_), false);
    // With nullptr the ring is added as rectangles, and whatever already stands inside it stays.
    addSealedRoom(level, nullptr);
    return level;
}

BenchLevel LevelGenerator::maze(int size)
{
    // Maze nodes sit every PITCH cells: node n's 3 by 3 floor spans cells n * 4 + 1 to n * 4 + 3,
    // with one wall cell between neighbours.
    constexpr int PITCH = 4;
    const int nodes = size / PITCH;
    // Starts as solid wall; carve clips every rectangle to the grid.
    std::vector<std::string> lines(size, std::string(size, WALL));
    auto carve = [&](int column, int row, int width, int height)
    {
        for (int j = row; j < std::min(row + height, size); ++j)
            for (int i = column; i < std::min(column + width, size); ++i)
                lines[j][i] = FLOOR;
    };
    // Depth-first carving from the corner: every node is reached exactly once.
    std::vector<char> visited(static_cast<std::size_t>(nodes) * nodes, 0);
    std::vector<int> stack = {0};
    visited[0] = 1;
    carve(1, 1, 3, 3);
    const int stepX[4] = {1, -1, 0, 0};
    const int stepY[4] = {0, 0, 1, -1};
    // The stack holds the route from the corner to the current node; a node with no unvisited
    // neighbour is popped, backing up to the last node that still has one.
    while (!stack.empty())
    {
        const int node = stack.back();
        const int x = node % nodes;
        const int y = node / nodes;
        int options[4];
        int count = 0;
        for (int d = 0; d < 4; ++d)
        {
            const int nx = x + stepX[d];
            const int ny = y + stepY[d];
            if (nx >= 0 && ny >= 0 && nx < nodes && ny < nodes && !visited[ny * nodes + nx])
                options[count++] = d;
        }
        if (count == 0)
        {
            stack.pop_back();
            continue;
        }
        const int d = options[random_.uniformInt(0, count - 1)];
        const int nx = x + stepX[d];
        const int ny = y + stepY[d];
        visited[ny * nodes + nx] = 1;
        // The corridor spans both nodes and the wall between them: from node 0 to node 1 along x
        // it carves columns 1 to 7 and rows 1 to 3.
        carve(std::min(x, nx) * PITCH + 1, std::min(y, ny) * PITCH + 1, stepX[d] ? PITCH + 3 : 3,
              stepY[d] ? PITCH + 3 : 3);
        stack.push_back(ny * nodes + nx);
    }
    const auto node = [&](Random& r) { return r.uniformInt(1, nodes - 2); };
    // Knocks out nodes * nodes / 20 wall pieces: column node * 4 is the wall between horizontal
    // neighbours, so a hole at node 3 opens column 12 between the floors at 9–11 and 13–15 and may
    // add a loop, or may land on a corridor already carved.
    for (int hole = 0; hole < nodes * nodes / 20; ++hole)
        carve(node(random_) * PITCH, node(random_) * PITCH + 1, 1, 3);
    BenchLevel level("maze" + std::to_string(size), size, size);
    // Drawn into the strings before addRuns, so the ring replaces the maze there and its inside is
    // cleared to floor.
    addSealedRoom(level, &lines);
    addRuns(level, lines);
    return level;
}

BenchLevel LevelGenerator::openField(int size)
{
    BenchLevel level("open" + std::to_string(size), size, size);
    const auto position = [&](Random& r) { return r.uniformInt(0, size - 1); };
    const auto extent = [&](Random& r) { return r.uniformInt(1, 12); };
    // One obstacle per 105 cells: a 210-cell side gives 420 rectangles, each side drawn with
    // bounds 1 and 12.
    const int obstacles = size * size / 105;
    for (int obstacle = 0; obstacle < obstacles; ++obstacle)
        level.addCells(position(random_), position(random_), extent(random_), extent(random_), false);
    addSealedRoom(level, nullptr);
    return level;
}

BenchLevel LevelGenerator::caves(int size)
{
    constexpr int WALL_PERCENT = 45;
    constexpr int SMOOTHING_PASSES = 5;
    // A cell becomes wall with at least this many walls among its eight neighbours, and floor with fewer
    // than the other bound; in between it stays.
    constexpr int BECOMES_WALL = 5;
    constexpr int BECOMES_FLOOR = 4;
    std::vector<std::string> lines(size, std::string(size, FLOOR));
    const auto percent = [&](Random& r) { return r.uniformInt(0, 99); };
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
        {
            const bool edge = row == 0 || column == 0 || row == size - 1 || column == size - 1;
            // The edge is always wall, and smoothing never rewrites it.
            lines[row][column] = edge || percent(random_) < WALL_PERCENT ? WALL : FLOOR;
        }
    for (int pass = 0; pass < SMOOTHING_PASSES; ++pass)
    {
        // Each pass reads only the previous grid and writes a copy, so the result does not depend
        // on the scanning order.
        std::vector<std::string> next = lines;
        for (int row = 1; row < size - 1; ++row)
            for (int column = 1; column < size - 1; ++column)
            {
                int walls = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        walls += (dx || dy) && lines[row + dy][column + dx] == WALL;
                if (walls >= BECOMES_WALL)
                    next[row][column] = WALL;
                else if (walls < BECOMES_FLOOR)
                    next[row][column] = FLOOR;
            }
        lines.swap(next);
    }
    // Unlike the other levels, no sealed room is added here.
    BenchLevel level("caves" + std::to_string(size), size, size);
    addRuns(level, lines);
    return level;
}

void LevelGenerator::addSealedRoom(BenchLevel& level, std::vector<std::string>* lines)
{
    // A ring of wall seals whatever stands inside it; what it cuts through outside may be cut off too.
    const auto column = [&](Random& r) { return r.uniformInt(2, level.columns - SEALED_ROOM - 2); };
    const auto row = [&](Random& r) { return r.uniformInt(2, level.rows - SEALED_ROOM - 2); };
    const int left = column(random_);
    const int top = row(random_);
    if (lines)
    {
        // In the strings the inside is overwritten with floor too, so only the ring is left within
        // the square.
        for (int r = top; r < top + SEALED_ROOM; ++r)
            for (int c = left; c < left + SEALED_ROOM; ++c)
            {
                const bool ring =
                    r == top || c == left || r == top + SEALED_ROOM - 1 || c == left + SEALED_ROOM - 1;
                (*lines)[r][c] = ring ? WALL : FLOOR;
            }
        return;
    }
    // As rectangles only the ring is added; cells already blocked inside it stay blocked.
    level.addCells(left, top, SEALED_ROOM, 1, false);
    level.addCells(left, top + SEALED_ROOM - 1, SEALED_ROOM, 1, false);
    level.addCells(left, top + 1, 1, SEALED_ROOM - 2, false);
    level.addCells(left + SEALED_ROOM - 1, top + 1, 1, SEALED_ROOM - 2, false);
}

void LevelGenerator::addRuns(BenchLevel& level, const std::vector<std::string>& lines)
{
    // One rectangle per maximal horizontal run of wall: a row "..@@@.@" gives 3 cells from column
    // 2 and 1 cell from column 6. lines must hold at least level.rows rows of level.columns
    // characters.
    for (int row = 0; row < level.rows; ++row)
    {
        int column = 0;
        while (column < level.columns)
        {
            if (lines[row][column] != WALL)
            {
                ++column;
                continue;
            }
            int end = column;
            while (end < level.columns && lines[row][end] == WALL)
                ++end;
            level.addCells(column, row, end - column, 1, false);
            column = end;
        }
    }
}
