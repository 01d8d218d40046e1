#pragma once

#include "core/Timer.hpp"
#include "objects/PhysicalObject.hpp"

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr float ZOMBIE_PLAYER_DAMAGE = 30.0f;
constexpr float ZOMBIE_WINDOW_DAMAGE = 10.0f;

/// One enemy: follows a path to the player, beats on window boards and strikes the player.
class Zombie : public PhysicalObject
{
public:
    Zombie();
    ~Zombie() override;
    // Zombies come and go all through play: their memory is reused rather than asked of the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    int getType() const override { return OBJECT_TYPE_ZOMBIE; }
    /// Multiplies health, maximum health and speed: later rounds' zombies are tougher and faster.
    void scaleStrength(float multiplier);

    /// Bullet hits, window blows and player blows.
    void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact) override;

    const std::string& getKindName() const { return kindName; }
    void setKindName(const std::string& name) { kindName = name; }
    float getHealth() const { return health; }
    void setHealth(float value) { health = value; }
    float getMaxHealth() const { return maxHealth; }
    void setMaxHealth(float value) { maxHealth = value; }
    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }
    std::int32_t getPointsForKill() const { return pointsForKill; }
    void setPointsForKill(std::int32_t value) { pointsForKill = value; }
    std::int32_t getPointsForHit() const { return pointsForHit; }
    void setPointsForHit(std::int32_t value) { pointsForHit = value; }
    const std::vector<sf::Vector2f>& getPath() const { return path; }
    sf::Vector2f getTarget() const { return target; }

protected:
    void load() override;
    void tick() override;

private:
    void replan();
    void steer();
    void face();

    std::string kindName;
    float health = 100.0f;
    float maxHealth = 100.0f;
    float speed = 4.0f;
    std::int32_t pointsForKill = 100;
    std::int32_t pointsForHit = 10;
    Timer windowAttackTimer;
    Timer playerAttackTimer;
    Timer replanTimer;
    sf::Vector2f target{0.0f, 0.0f};
    std::vector<sf::Vector2f> path;
};
