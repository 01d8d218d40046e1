#pragma once

#include "autoplay/NavGrid.hpp"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class PhysicalObject;
class Player;
class Window;
class Zombie;
struct WorldView;

/// Tells, zombie by zombie, how long each has gone without progress of its own: coming nearer to the
/// player along the grid, hitting window boards or hitting the player.
///
/// "Nearer" compares two cells in one distance field, the one from where the player stands now: the cell
/// where the zombie last made progress (its anchor) and the cell it is in. It counts once the zombie is at
/// least PROGRESS_STEPS nearer than its anchor. Both cells are measured from the same point, so the player
/// walking about cannot make a zombie that stays put look nearer: the two values differ by at most the walk
/// between the cells, and a zombie held within a step of its anchor never reaches PROGRESS_STEPS.
///
/// A zombie pressed against one nearer the player that made progress lately waits its turn in a queue (at a
/// window whose boards the front one beats, or in the opening of a broken one) and is credited too.
class ZombieProgress
{
public:
    /// Cells along the grid; more than a diagonal step, so that a zombie jostled about one cell corner
    /// never counts.
    static constexpr float PROGRESS_STEPS = 2.0f;
    /// How lately the zombie ahead in a queue must have made progress: a blow on the boards comes every
    /// second, give or take a frame.
    static constexpr std::int64_t QUEUE_MEMORY = 120;

    struct Record
    {
        /// In the order zombies appeared in the run, from 1.
        std::int64_t id = 0;
        int anchor = NavGrid::NO_CELL;
        std::int64_t lastProgress = 0;
        std::int64_t seen = 0;
        bool reported = false;
    };

    /// Forgets every zombie and reads the level's grid: a new game begins. Zombie numbers go on counting.
    void restart();
    /// After every frame: numbers new zombies, forgets dead ones and credits those whose blows took
    /// boards or player health this frame. True if any board or any of the player's health was lost.
    bool observe(std::int64_t frame, const WorldView& view);
    /// Every so often: credits the zombies that came nearer than their anchor, then those queued behind
    /// zombies that made progress. True if any came nearer.
    bool measure(std::int64_t frame, const WorldView& view);

    /// Null for a zombie not seen by observe.
    Record* find(const Zombie* zombie);

private:
    void credit(Record& record, const Zombie& zombie, std::int64_t frame);
    /// Credits the zombies touching the object's body.
    void creditTouching(const PhysicalObject& struck, std::int64_t frame);
    /// Credits zombies pressed against a nearer zombie that made progress lately, front to back.
    void creditQueues(std::int64_t frame, const WorldView& view);
    /// The field's value at the zombie's cell; negative when the player cannot be reached from there.
    float stepsFromPlayer(const Zombie& zombie) const;

    NavGrid grid_;
    std::vector<float> field_;
    std::vector<std::pair<float, const Zombie*>> queue_;
    std::unordered_map<const Zombie*, Record> records_;
    std::unordered_map<const Window*, float> boards_;
    const Player* player_ = nullptr;
    float playerHealth_ = 0.0f;
    std::int64_t nextId_ = 1;
};
