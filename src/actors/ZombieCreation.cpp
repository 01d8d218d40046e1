// Building a zombie from its definition stands with the actors; the registry itself knows no actor.
#include "actors/Zombie.hpp"
#include "core/Exception.hpp"
#include "game/data/DifficultyScale.hpp"
#include "game/data/ZombieRegistry.hpp"

// Looks the name up among the loaded definitions and throws an Exception naming it when it is
// absent. Health, maximum health and speed are scaled by the in-play difficulty, while points,
// image and groan sound are copied unchanged.
std::unique_ptr<Zombie> ZombieRegistry::createZombie(const std::string& name) const
{
    auto found = zombies_.find(name);
    if (found == zombies_.end())
        throw Exception("Could not load zombie: " + name);
    const ZombieInfo& info = found->second;
    const DifficultyScale scale = DifficultyScale::inPlay();
    auto zombie = std::make_unique<Zombie>();
    zombie->setKindName(info.name);
    zombie->setHealth(info.health * scale.zombieHealth);
    zombie->setMaxHealth(info.health * scale.zombieHealth);
    zombie->setSpeed(info.speed * scale.zombieSpeed);
    // The base damage is the one constant, not a field of the definition, so every kind hits alike
    // before scaling.
    zombie->setPlayerDamage(ZOMBIE_PLAYER_DAMAGE * scale.zombieDamage);
    zombie->setPointsForKill(info.pointsForKill);
    zombie->setPointsForHit(info.pointsForHit);
    zombie->setImage(info.image);
    zombie->setGroanSound(info.groanSound);
    return zombie;
}
