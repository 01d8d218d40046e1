#include "hud/HUD.hpp"

#include "hud/HealthHUD.hpp"
#include "hud/WeaponHUD.hpp"
#include "objects/Scene.hpp"

HUD::HUD() : Object("") {}

void HUD::load()
{
    auto weapon = std::make_unique<WeaponHUD>();
    auto health = std::make_unique<HealthHUD>();
    weaponHud_ = weapon.get();
    healthHud_ = health.get();
    getScene()->addObject(std::move(weapon));
    getScene()->addObject(std::move(health));
}

void HUD::unload()
{
    if (weaponHud_)
        weaponHud_->setDead(true);
    if (healthHud_)
        healthHud_->setDead(true);
}
