#include "game/rounds/ZombieSpawnController.hpp"

#include "core/Random.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/rounds/RoundCounter.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "objects/Scene.hpp"

ZombieSpawnController::ZombieSpawnController() : Object("")
{
    ZombieRegistry::instance()->loadFile(ZOMBIES_FILE);
    spawnTimer.setDuration(FIRST_SPAWN_INTERVAL);
}

void ZombieSpawnController::addSpawnPoint(ZombieSpawnPoint* point) { spawnPoints.push_back(point); }

void ZombieSpawnController::setRoundRules(int round, const SpawnList& list)
{
    if (round < 1)
        return;
    if (roundTemplates.size() < static_cast<std::size_t>(round))
    {
        roundTemplates.resize(static_cast<std::size_t>(round));
        roundRemaining.resize(static_cast<std::size_t>(round));
    }
    roundTemplates[round - 1] = list;
    roundRemaining[round - 1] = list;
}

float ZombieSpawnController::getStrengthMultiplier() const
{
    const long long defined = static_cast<long long>(roundTemplates.size());
    const long long round = RoundCounter::current ? RoundCounter::current->getRound() : 1;
    if (round <= defined)
        return 1.0f;
    return 1.0f + 0.1f * static_cast<float>(round - defined);
}

void ZombieSpawnController::load()
{
    if (RoundCounter::current)
        return;
    auto counter = std::make_unique<RoundCounter>();
    RoundCounter::current = counter.get();
    getScene()->addObject(std::move(counter));
}

SpawnList* ZombieSpawnController::currentSpawnList()
{
    if (roundRemaining.empty() || !RoundCounter::current)
        return nullptr;
    const std::size_t round = RoundCounter::current->getRound();
    return &roundRemaining[std::min(round, roundRemaining.size()) - 1];
}

void ZombieSpawnController::tick()
{
    int alive = getScene()->countObjectsOfType(OBJECT_TYPE_ZOMBIE);
    SpawnList* list = currentSpawnList();
    // Without spawn points or rules there is nothing to act on: no spawns, no rounds.
    if (!list || spawnPoints.empty())
        return;
    if (spawnTimer.isExpired())
    {
        if (!list->isExhausted() && alive < maxAlive)
        {
            spawnOne();
            ++alive;
        }
        spawnTimer.reset();
    }
    if (alive == 0 && list->isExhausted())
        startNextRound();
    spawnTimer.update(TIMER_STEP);
}

void ZombieSpawnController::spawnOne()
{
    const int index = randomInt(0, static_cast<int>(spawnPoints.size()) - 1);
    SpawnList* list = currentSpawnList();
    const std::string name = list->drawRandom();
    spawnPoints[static_cast<std::size_t>(index)]->spawn(name, getStrengthMultiplier());
}

void ZombieSpawnController::startNextRound()
{
    RoundCounter::current->advance();
    const std::size_t round = RoundCounter::current->getRound();
    if (round > roundTemplates.size())
        roundRemaining.back() = roundTemplates.back();
    spawnTimer.start(FIRST_SPAWN_INTERVAL / static_cast<float>(round));
}
