#include "hud/HUD.hpp"

#include "hud/HealthHUD.hpp"
#include "hud/WeaponHUD.hpp"
#include "objects/Scene.hpp"

HUD::HUD() : Object("") {}

void HUD::load()
{
    auto weapon = std::make_unique<WeaponHUD>();
    auto health = std::make_unique<HealthHUD>();
    weaponHud = weapon.get();
    healthHud = health.get();
    getScene()->addObject(std::move(weapon));
    getScene()->addObject(std::move(health));
}

void HUD::unload()
{
    if (weaponHud)
        weaponHud->setDead(true);
    if (healthHud)
        healthHud->setDead(true);
}
