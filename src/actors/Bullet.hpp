#pragma once

#include "actors/PlayerHandle.hpp"
#include "game/data/BulletDef.hpp"
#include "objects/PhysicalObject.hpp"

#include <cstddef>
#include <cstdint>

/// One shot in flight: carries its weapon's damage and the player to credit.
class Bullet : public PhysicalObject
{
public:
    Bullet();
    /// A weapon's shot, not yet in a scene.
    explicit Bullet(const BulletDef& definition);
    // Several shots a second: their memory is reused rather than asked of the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    int getType() const override { return OBJECT_TYPE_BULLET; }

    /// Heading plus a uniform random deviation within half the spread either side; set the spread first.
    void setHeading(float rotation);
    float getHeading() const { return heading_; }
    void setSpawnPosition(float x, float y);
    void setOwner(const PlayerHandle& player) { owner_ = player; }
    /// The player to credit, or null once that player has left its scene.
    Player* getOwner() const { return owner_.get(); }
    std::int32_t getFramesLeft() const { return framesLeft_; }

    // set by the weapon before launch
    float damage = 34.0f;
    float speed = 0.0f;
    float lifeTime = 0.0f;
    float spreadAngle = 0.0f;

protected:
    /// Body with its launch velocity at the spawn point.
    void load() override;
    /// Ages the bullet and turns its sprite along the flight.
    void tick() override;

private:
    float heading_ = 0.0f;
    float spawnX_ = 0.0f;
    float spawnY_ = 0.0f;
    std::int32_t framesLeft_ = 0;
    PlayerHandle owner_;
};
