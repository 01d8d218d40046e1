#pragma once

#include "hud/HUDItem.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

struct WeaponInfo;

/// Lower-right panel: the carried weapon, its ammunition and bars for clip, reload and fire rate.
class WeaponHUD : public HUDItem
{
public:
    WeaponHUD();

    /// Clip bar fill 0..1: reload progress while reloading, else the clip fraction (0 for no clip).
    static float clipFraction(const WeaponInfo& weapon);
    const sf::Text& getAmmoText() const { return ammoText; }
    const sf::Sprite& getWeaponSprite() const { return weaponSprite; }
    const std::string& getShownWeaponName() const { return shownWeaponName; }

protected:
    void load() override;
    void draw() override;

private:
    void refreshWeaponImage(const WeaponInfo& weapon);

    sf::Text ammoText;
    sf::Sprite weaponSprite;
    std::string shownWeaponName;
    std::int64_t shownClip = -1;
    std::int64_t shownReserve = -1;
};
