#pragma once

#include "BenchLevel.hpp"

#include "core/Random.hpp"

#include <cstdint>
#include <string>
#include <vector>

/// Seeded maker of the large levels the path bench searches, so that a clone of the repository has them.
/// Every level but the caves also gets a sealed room no path can enter, for searches that must fail.
class LevelGenerator
{
public:
    explicit LevelGenerator(std::uint32_t seed);

    /// Rooms of roomSize cells in a grid, a door two cells wide in every dividing wall, and furniture.
    BenchLevel building(const std::string& name, int columns, int rows, int roomSize);
    /// 3-cell corridors between 1-cell walls, with some walls knocked out for loops.
    BenchLevel maze(int size);
    /// Open ground scattered with rectangular obstacles.
    BenchLevel openField(int size);
    /// Caverns grown by a cellular automaton: winding, uneven walls and pockets cut off from the rest.
    BenchLevel caves(int size);

private:
    /// A walled box whose inside is out of reach, replacing whatever was there.
    void addSealedRoom(BenchLevel& level, std::vector<std::string>* lines);
    void addRuns(BenchLevel& level, const std::vector<std::string>& lines);

    Random random_;
};
