/*
 * Builds a named zombie through the registry, adds it to this point's scene at the point's
 * position with its strength scaled, and counts it.
 */
#include "game/rounds/ZombieSpawnPoint.hpp"

#include "actors/Zombie.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "objects/Scene.hpp"

ZombieSpawnPoint::ZombieSpawnPoint() : Object("") {}

void ZombieSpawnPoint::spawn(const std::string& zombieName, float strengthMultiplier)
{
    Zombie* zombie = getScene()->addObject(ZombieRegistry::instance()->createZombie(zombieName));
    zombie->scaleStrength(strengthMultiplier);
    zombie->setPosition(getPosition());
    ++spawnCount_;
}
