#pragma once

#include "core/SoundCatalogue.hpp"
#include "core/Timer.hpp"
#include "game/data/ZombieInfo.hpp"
#include "objects/PhysicalObject.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr float ZOMBIE_PLAYER_DAMAGE = 30.0f;
constexpr float ZOMBIE_WINDOW_DAMAGE = 10.0f;

/// One enemy: follows a path to the player, beats on window boards and strikes the player.
class Player;

class Zombie : public PhysicalObject
{
public:
    Zombie();
    ~Zombie() override;
    /// A new zombie of the kind, with its picture (throws when that cannot be read); not yet in a scene.
    static std::unique_ptr<Zombie> fromDefinition(const ZombieInfo& kind);
    // Zombies come and go all through play: their memory is reused rather than asked of the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    int getType() const override { return OBJECT_TYPE_ZOMBIE; }
    /// Multiplies health, maximum health and speed: later rounds' zombies are tougher and faster.
    void scaleStrength(float multiplier);

    /// The picture's colour at a health shade (255 whole, 0 none).
    static sf::Color hurtTint(int shade);

    /// Bullet hits, window blows and player blows.
    void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact) override;
    /// A bullet's or a knife's blow: health, the hit or death sound, the attacker's points (when there is one,
    /// and for a kill only once) and the hit's effect in the blow's direction.
    void hurt(float damage, Player* attacker, sf::Vector2f push);

    const std::string& getKindName() const { return kindName_; }
    void setKindName(const std::string& name) { kindName_ = name; }
    float getHealth() const { return health_; }
    void setHealth(float value) { health_ = value; }
    float getMaxHealth() const { return maxHealth_; }
    void setMaxHealth(float value) { maxHealth_ = value; }
    float getSpeed() const { return speed_; }
    void setSpeed(float value) { speed_ = value; }
    std::int32_t getPointsForKill() const { return pointsForKill_; }
    void setPointsForKill(std::int32_t value) { pointsForKill_ = value; }
    std::int32_t getPointsForHit() const { return pointsForHit_; }
    void setPointsForHit(std::int32_t value) { pointsForHit_ = value; }
    float getPlayerDamage() const { return playerDamage_; }
    void setPlayerDamage(float value) { playerDamage_ = value; }
    SoundId getGroanSound() const { return groanSound_; }
    void setGroanSound(SoundId sound) { groanSound_ = sound; }
    const std::vector<sf::Vector2f>& getPath() const { return path_; }

protected:
    void load() override;
    void tick() override;

private:
    void replan();
    void steer();
    void face();
    /// Now and then, on the sound's own random intervals.
    void groan();

    std::string kindName_;
    float health_ = 100.0f;
    float maxHealth_ = 100.0f;
    float speed_ = 4.0f;
    std::int32_t pointsForKill_ = 100;
    std::int32_t pointsForHit_ = 10;
    float playerDamage_ = ZOMBIE_PLAYER_DAMAGE;
    Timer windowAttackTimer_;
    Timer playerAttackTimer_;
    Timer replanTimer_;
    Timer groanTimer_;
    SoundId groanSound_ = SoundCatalogue::defaultFor(SoundCue::GROAN);
    sf::Vector2f target_{0.0f, 0.0f};
    std::vector<sf::Vector2f> path_;
};
