/*
 * Adds the weapon and health panels, the round banner and the hint line to its scene on load,
 * keeps plain pointers to them, and marks each one dead on unload.
 */
#include "hud/HUD.hpp"

#include "hud/HealthHUD.hpp"
#include "hud/HintLine.hpp"
#include "hud/RoundBanner.hpp"
#include "hud/WeaponHUD.hpp"
#include "objects/Scene.hpp"

HUD::HUD() : Object("") {}

void HUD::load()
{
    auto weapon = std::make_unique<WeaponHUD>();
    auto health = std::make_unique<HealthHUD>();
    // The pointers are taken before the unique_ptrs are moved into the scene, which owns the
    // objects from then on.
    weaponHud_ = weapon.get();
    healthHud_ = health.get();
    getScene()->addObject(std::move(weapon));
    getScene()->addObject(std::move(health));
    // Items of their own that watch the game.
    roundBanner_ = getScene()->addObject(std::make_unique<RoundBanner>());
    hintLine_ = getScene()->addObject(std::make_unique<HintLine>());
}

void HUD::unload()
{
    if (weaponHud_)
        weaponHud_->setDead(true);
    if (healthHud_)
        healthHud_->setDead(true);
    if (roundBanner_)
        roundBanner_->setDead(true);
    if (hintLine_)
        hintLine_->setDead(true);
}
