#pragma once

#include "objects/Object.hpp"

class WeaponHUD;
class HealthHUD;

/// Invisible container that brings the two panels into its scene and takes them out again.
class HUD : public Object
{
public:
    HUD();

    WeaponHUD* getWeaponHud() const { return weaponHud; }
    HealthHUD* getHealthHud() const { return healthHud; }

protected:
    void load() override;
    void unload() override;

private:
    WeaponHUD* weaponHud = nullptr;
    HealthHUD* healthHud = nullptr;
};
