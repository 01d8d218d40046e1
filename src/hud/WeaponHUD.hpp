#pragma once

#include "hud/HUDItem.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

struct WeaponInfo;

/// Lower-right panel: the carried weapon, its ammunition and bars for clip, reload and fire rate.
class WeaponHUD : public HUDItem
{
public:
    WeaponHUD();

    /// Clip bar fill 0..1: reload progress while reloading, else the clip fraction (0 for no clip).
    static float clipFraction(const WeaponInfo& weapon);
    /// Fire-rate bar fill 0..1: how far the wait for the next shot has run.
    static float fireFraction(const WeaponInfo& weapon);
    const sf::Text& getAmmoText() const { return ammoText_; }
    const sf::Sprite& getWeaponSprite() const { return weaponSprite_; }
    const std::string& getShownWeaponName() const { return shownWeaponName_; }
    /// Full rules: the other carried weapon and its ammunition, above the panel; empty while there is none.
    const sf::Text& getSpareText() const { return spareText_; }

protected:
    void load() override;
    void draw() override;

private:
    void refreshWeaponImage(const WeaponInfo& weapon);
    void drawSpare(const WeaponInfo* spare);

    sf::Text ammoText_;
    sf::Sprite weaponSprite_;
    std::string shownWeaponName_;
    /// Clip and reserve the text was last composed for; none before the first draw.
    std::optional<std::pair<std::int64_t, std::int64_t>> shownAmmo_;
    sf::Text spareText_;
    std::string shownSpareName_;
    std::optional<std::pair<std::int64_t, std::int64_t>> shownSpareAmmo_;
};
