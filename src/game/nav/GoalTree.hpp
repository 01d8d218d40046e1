#pragma once

#include "game/nav/BucketQueue.hpp"
#include "game/nav/PathGraph.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

/// Many zombies search toward the one player. From the second search in a row for one goal cell on, a
/// backward Dijkstra tree rooted there grows just far enough to reach each start and is kept until the goal
/// or the grid changes; an answer is then a walk up the tree, and the cheapest path. On a level far larger
/// than ours the growth per search is capped, and searches run as usual until the tree arrives. Indexed like
/// the grid's enter costs, it holds free cells only: a start inside a wall is searched for instead.
class GoalTree
{
public:
    static constexpr unsigned AFTER_SEARCHES = 2;
    static constexpr std::size_t GROWTH_LIMIT = 16384;
    static constexpr int STEPS = 8;

    /// The grid the trees grow over: its enter costs with their BLOCKED border, and the steps as offsets
    /// among those cells and among states, with their costs; each step lies four places from its reverse.
    /// Forgets any tree.
    void setGrid(const GridLayout& layout, const int (&cellSteps)[STEPS], const int (&stateSteps)[STEPS],
                 const std::uint32_t (&stepUnits)[STEPS]);
    /// Counts one search toward the goal; true from the AFTER_SEARCHES-th in a row for one goal on one
    /// version of the grid.
    bool isRepeatedGoal(int goal, std::uint64_t version);
    /// Replaces states with the path from start to goal and writes its cost, once the goal's tree reaches the
    /// start's cell; false while it does not, or when that cell is blocked. Plants a new tree when the goal
    /// or the grid's version changed.
    bool answer(int start, int startCell, int goal, int goalCell, std::uint64_t version,
                std::vector<int>& states, float& cost);

private:
    void plant(int goalCell);
    /// Closes at most budget more cells of the tree, stopping once the start's cell is closed; true if it is.
    bool grow(int startCell, std::size_t budget);
    bool contains(int cell, bool closed) const;

    struct TreeCell
    {
        std::uint32_t costToGoal;
        /// The tree's stamp above the closed flag and the step toward the goal.
        std::uint32_t mark;
    };
    const std::uint16_t* enterCost_ = nullptr;
    std::size_t cellCount_ = 0;
    std::uint32_t widestStep_ = 0;
    double unitCost_ = 1.0;
    int cellSteps_[STEPS] = {};
    int stateSteps_[STEPS] = {};
    std::uint32_t stepUnits_[STEPS] = {};

    std::vector<TreeCell> cells_;
    BucketQueue open_;
    std::uint32_t stamp_ = 0;
    int goal_ = -1;
    std::uint64_t version_ = 0;
    int lastGoal_ = -1;
    std::uint64_t lastGoalVersion_ = 0;
    unsigned goalRepeats_ = 0;
};
