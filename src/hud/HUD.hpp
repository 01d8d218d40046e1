#pragma once

#include "objects/Object.hpp"

class WeaponHUD;
class HealthHUD;
class RoundBanner;
class HintLine;

/// Invisible container that brings the two panels, the round banner and the hint line into its scene and
/// takes them out again.
class HUD : public Object
{
public:
    HUD();

    WeaponHUD* getWeaponHud() const { return weaponHud_; }
    HealthHUD* getHealthHud() const { return healthHud_; }

protected:
    void load() override;
    void unload() override;

private:
    WeaponHUD* weaponHud_ = nullptr;
    HealthHUD* healthHud_ = nullptr;
    RoundBanner* roundBanner_ = nullptr;
    HintLine* hintLine_ = nullptr;
};
