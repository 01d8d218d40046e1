#pragma once

#include "game/nav/BucketQueue.hpp"
#include "game/nav/PathGraph.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

/// A* over a GridLayout's cells, reading step costs straight from its array. The estimate is the octile
/// distance, which no path beats, so every path found is a cheapest one; whole-unit costs let a bucket queue
/// order the open cells. Storage is kept between searches, so that a warmed-up search allocates nothing.
class GridSearch
{
public:
    /// Fills path and totalCost as PathSearcher::solve does; false if the end cannot be reached. The start
    /// and end must differ.
    bool solve(const GridLayout& grid, int startState, int endState, std::vector<int>* path,
               float* totalCost);

    /// Cells taken off the open list by the last solve.
    std::size_t getExpandedCount() const { return expanded_; }

private:
    /// Cost so far; mark is the search's stamp above the closed flag and the step that led here.
    struct Node
    {
        std::uint32_t cost;
        std::uint32_t mark;
    };

    /// Octile distance to the goal, which no path beats as every cell costs at least a plain step to enter.
    /// Columns and rows are counted with the border.
    struct Octile
    {
        int goalColumn;
        int goalRow;
        std::uint32_t straight;
        std::uint32_t diagonal;

        std::uint32_t operator()(int column, int row) const
        {
            const auto across =
                static_cast<std::uint32_t>(column > goalColumn ? column - goalColumn : goalColumn - column);
            const auto down = static_cast<std::uint32_t>(row > goalRow ? row - goalRow : goalRow - row);
            const std::uint32_t shorter = across < down ? across : down;
            const std::uint32_t longer = across < down ? down : across;
            return straight * longer + (diagonal - straight) * shorter;
        }
    };

    void prepare(const GridLayout& grid);
    /// Index into the bordered array.
    int cellOf(int state) const;
    /// Expands cells until the goal is closed; false if the open list runs dry first.
    bool run(int goalCell);
    void expand(int cell, std::uint32_t cost);
    void writePath(int startCell, int goalCell, int goalState, std::vector<int>* path) const;

    const GridLayout* grid_ = nullptr;
    int stride_ = 0;
    double inverseStride_ = 0.0;
    int cellOffset_[8] = {};
    int stateOffset_[8] = {};
    Octile toGoal_{};

    std::vector<Node> nodes_;
    BucketQueue open_;
    std::uint32_t stamp_ = 0;
    std::size_t expanded_ = 0;
};
