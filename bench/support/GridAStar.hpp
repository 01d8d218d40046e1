#pragma once

#include "game/nav/PathGraph.hpp"

#include <cstdint>
#include <vector>

/// The path bench's reference: a plain, carefully written A* over the same per-cell enter costs the game's
/// search reads (a GridLayout), with the same octile estimate and whole-unit costs, but a binary heap for
/// the open list and none of the game's shortcuts (no reachability labels, no tree kept for a repeated goal).
/// Flat arrays, no virtual calls, storage kept between searches and stamped instead of cleared. Ties in
/// the estimate go to the cell furthest from the start, as any competent A* on a grid breaks them.
class GridAStar
{
public:
    enum Answer
    {
        SOLVED = 0,
        NO_SOLUTION = 1,
        START_END_SAME = 2
    };

    /// Fills path with the states from start to goal, both included, and cost in the grid's units.
    Answer solve(const GridLayout& grid, int start, int goal, std::vector<int>& path, std::uint32_t& cost);

    /// Cells taken off the open list by the last solve.
    std::size_t getExpandedCount() const { return expanded_; }

    /// Makes room for a grid of the given size at once, so that searches on it do not allocate.
    void reserve(const GridLayout& grid);

private:
    struct Entry
    {
        /// Estimated total above, cost so far reversed below: the smallest key is the next to expand.
        std::uint64_t key;
        int cell;
    };

    void prepare(const GridLayout& grid);
    void push(int cell, std::uint32_t cost, std::uint32_t estimate);
    Entry pop();
    /// Columns and rows counted with the border.
    std::uint32_t estimate(int column, int row) const;
    void expand(int cell);
    void writePath(int startCell, int goalCell, std::vector<int>& path) const;
    int stateOf(int cell) const;

    const GridLayout* grid_ = nullptr;
    int stride_ = 0;
    int offset_[8] = {};
    std::uint32_t stepCost_[8] = {};
    int goalColumn_ = 0;
    int goalRow_ = 0;

    /// Read together on every step, so kept together.
    struct Node
    {
        std::uint32_t cost;
        /// 2 * search while open, 2 * search + 1 once closed; anything lower: not reached in this search.
        std::uint32_t visit;
    };

    std::vector<Node> nodes_;
    std::vector<std::uint8_t> step_;
    std::vector<Entry> heap_;
    std::uint32_t search_ = 0;
    std::size_t expanded_ = 0;
};
