#pragma once

#include "core/Timer.hpp"
#include "game/rounds/SpawnList.hpp"
#include "objects/Object.hpp"

#include <cstdint>
#include <vector>

class ZombieSpawnPoint;

constexpr std::int32_t MAX_ALIVE_ZOMBIES = 50;
constexpr float FIRST_SPAWN_INTERVAL = 2.0f;

/// The round director: lets each round's zombies in one at a time at random spawn points and
/// starts the next round when the list is used up and no zombie is left.
class ZombieSpawnController : public Object
{
public:
    /// Reads the zombie definitions; throws when they cannot be read.
    ZombieSpawnController();

    /// Borrows the point, which its scene owns; zombies enter at a random one of them.
    void addSpawnPoint(ZombieSpawnPoint* point);
    /// Rules for round r (r >= 1); a later call for the same round replaces the earlier one.
    void setRoundRules(int round, const SpawnList& list);

    int getDefinedRounds() const { return static_cast<int>(roundTemplates_.size()); }
    const std::vector<SpawnList>& getRoundTemplates() const { return roundTemplates_; }
    std::size_t getSpawnPointCount() const { return spawnPoints_.size(); }
    float getStrengthMultiplier() const;
    const Timer& getSpawnTimer() const { return spawnTimer_; }
    void setMaxAlive(std::int32_t value) { maxAlive_ = value; }
    std::int32_t getMaxAlive() const { return maxAlive_; }

protected:
    /// Creates the round counter unless one is live.
    void load() override;
    void tick() override;

private:
    /// The working list of the current round, or null when the level defines no rounds.
    SpawnList* currentSpawnList();
    void spawnOne();
    void startNextRound();

    std::vector<ZombieSpawnPoint*> spawnPoints_;
    std::vector<SpawnList> roundTemplates_;
    std::vector<SpawnList> roundRemaining_;
    Timer spawnTimer_;
    std::int32_t maxAlive_ = MAX_ALIVE_ZOMBIES;
};
