/*
 * Runs the rounds. On each tick it spawns one zombie at a random spawn point when the timer has
 * expired, the round's list has zombies left and fewer than maxAlive_ are alive. It starts the
 * next round once the list is used up and none are left alive. Each round keeps a template and a
 * remaining copy; rounds past the last defined one reuse the last of them, with stronger zombies.
 */
#include "game/rounds/ZombieSpawnController.hpp"

#include "actors/Player.hpp"

#include "core/Random.hpp"
#include "game/data/DifficultyScale.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "objects/Scene.hpp"

ZombieSpawnController::ZombieSpawnController() : Object("")
{
    ZombieRegistry::instance()->reloadFile(ZOMBIES_FILE);
    spawnTimer_.setDuration(FIRST_SPAWN_INTERVAL * DifficultyScale::inPlay().spawnInterval);
}

void ZombieSpawnController::addSpawnPoint(ZombieSpawnPoint* point) { spawnPoints_.push_back(point); }

// Rounds are 1-based: setting round 3 first grows both vectors to 3, leaving rounds 1 and 2 as
// empty lists.
void ZombieSpawnController::setRoundRules(int round, const SpawnList& list)
{
    if (round < 1)
        return;
    if (roundTemplates_.size() < static_cast<std::size_t>(round))
    {
        roundTemplates_.resize(static_cast<std::size_t>(round));
        roundRemaining_.resize(static_cast<std::size_t>(round));
    }
    roundTemplates_[round - 1] = list;
    roundRemaining_[round - 1] = list;
}

float ZombieSpawnController::getStrengthMultiplier() const
{
    const long long defined = static_cast<long long>(roundTemplates_.size());
    const long long round = RoundCounter::current ? RoundCounter::current->getRound() : 1;
    if (round <= defined)
        return 1.0f;
    // With 5 rounds defined, round 8 gives 1 + 0.1 × 3 = 1.3.
    return 1.0f + 0.1f * static_cast<float>(round - defined);
}

void ZombieSpawnController::load()
{
    // An existing counter is kept, and no RoundStarted is raised here.
    if (RoundCounter::current)
        return;
    auto counter = std::make_unique<RoundCounter>();
    RoundCounter::current = counter.get();
    getScene()->addObject(std::move(counter));
    getScene()->events().raise(RoundStarted{RoundCounter::current->getRound(), getPosition()});
}

SpawnList* ZombieSpawnController::currentSpawnList()
{
    if (roundRemaining_.empty() || !RoundCounter::current)
        return nullptr;
    const std::size_t round = RoundCounter::current->getRound();
    // Rounds past the last defined one all read the last list: with 3 defined, round 5 reads index
    // 2.
    return &roundRemaining_[std::min(round, roundRemaining_.size()) - 1];
}

void ZombieSpawnController::tick()
{
    int alive = getScene()->countObjectsOfType(OBJECT_TYPE_ZOMBIE);
    SpawnList* list = currentSpawnList();
    // Without spawn points or rules there is nothing to act on: no spawns, no rounds.
    if (!list || spawnPoints_.empty())
        return;
    if (spawnTimer_.isExpired())
    {
        if (!list->isExhausted() && alive < maxAlive_)
        {
            spawnOne();
            ++alive;
        }
        spawnTimer_.reset();
    }
    // alive already counts a zombie spawned on this tick, so a round cannot end on the tick that
    // spawns its last zombie.
    if (alive == 0 && list->isExhausted())
        startNextRound();
    spawnTimer_.update(TIMER_STEP);
}

void ZombieSpawnController::spawnOne()
{
    const int index = randomInt(0, static_cast<int>(spawnPoints_.size()) - 1);
    SpawnList* list = currentSpawnList();
    const std::string name = list->drawRandom();
    spawnPoints_[static_cast<std::size_t>(index)]->spawn(name, getStrengthMultiplier());
}

void ZombieSpawnController::startNextRound()
{
    RoundCounter::current->advance();
    if (Player::currentPlayer)
        Player::currentPlayer->startRound();
    const std::size_t round = RoundCounter::current->getRound();
    getScene()->events().raise(RoundStarted{static_cast<std::uint32_t>(round), getPosition()});
    // Past the defined rounds, the shared last list is refilled from its template, so each extra
    // round brings the same zombies again.
    if (round > roundTemplates_.size())
        roundRemaining_.back() = roundTemplates_.back();
    // The interval shrinks with the round: round 4 waits a quarter of the first interval, before
    // scaling by difficulty.
    spawnTimer_.start(FIRST_SPAWN_INTERVAL / static_cast<float>(round) * DifficultyScale::inPlay().spawnInterval);
}
