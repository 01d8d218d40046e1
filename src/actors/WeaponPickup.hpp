#pragma once

#include "game/data/WeaponInfo.hpp"
#include "objects/PhysicalObject.hpp"

/// A weapon for sale on a wall: its picture at half size with a sensor over it; never used up.
class WeaponPickup : public PhysicalObject
{
public:
    explicit WeaponPickup(const WeaponInfo& weapon);

    int getType() const override { return OBJECT_TYPE_WEAPON_PICKUP; }
    const WeaponInfo& getWeapon() const { return weapon_; }
    void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact) override;

protected:
    void load() override;

private:
    WeaponInfo weapon_;
};
