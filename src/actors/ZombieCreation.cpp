// Building a zombie from its definition stands with the actors; the registry itself knows no actor.
#include "actors/Zombie.hpp"
#include "core/Exception.hpp"
#include "game/data/ZombieRegistry.hpp"

std::unique_ptr<Zombie> ZombieRegistry::createZombie(const std::string& name) const
{
    auto found = zombies_.find(name);
    if (found == zombies_.end())
        throw Exception("Could not load zombie: " + name);
    const ZombieInfo& info = found->second;
    auto zombie = std::make_unique<Zombie>();
    zombie->setKindName(info.name);
    zombie->setHealth(info.health);
    zombie->setMaxHealth(info.health);
    zombie->setSpeed(info.speed);
    zombie->setPointsForKill(info.pointsForKill);
    zombie->setPointsForHit(info.pointsForHit);
    zombie->setImage(info.image);
    zombie->setGroanSound(info.groanSound);
    return zombie;
}
