/*
 * Draws the lower-right weapon panel each frame for Player::currentPlayer: the ammunition text,
 * the clip or reload bar, the fire-rate bar, the weapon's picture, and a line for the spare
 * weapon. The static fraction helpers turn the weapon's state into bar widths. The texts and the
 * sprite are rebuilt only when the weapon name or the clip and reserve pair differs from the
 * cached one. Every alpha goes through fade. load must run before draw, because it sets the fonts,
 * positions and bounds.
 */
#include "hud/WeaponHUD.hpp"

#include "actors/Player.hpp"
#include "core/Letterbox.hpp"
#include "core/MathUtil.hpp"
#include "core/Picture.hpp"
#include "core/RenderWindowUser.hpp"
#include "game/data/WeaponInfo.hpp"

#include <SFML/Graphics/RectangleShape.hpp>

namespace
{
constexpr float CLIP_BAR_LEFT = 590.0f;
constexpr float CLIP_BAR_WIDTH = 140.0f;
constexpr float FIRE_BAR_WIDTH = 60.0f;

} // namespace

WeaponHUD::WeaponHUD() = default;

// Reloading takes precedence over the clip count: with 6 of 30 rounds and a reload half done, the
// bar fills 0.5, not 0.2. A clip size of zero or less gives 0 instead of dividing by it.
float WeaponHUD::clipFraction(const WeaponInfo& weapon)
{
    if (weapon.isReloading())
        return clamp(weapon.getReloadProgress(), 0.0f, 1.0f);
    if (weapon.clipSize <= 0)
        return 0.0f;
    return clamp(static_cast<float>(weapon.clip) / static_cast<float>(weapon.clipSize), 0.0f, 1.0f);
}

float WeaponHUD::fireFraction(const WeaponInfo& weapon)
{
    return clamp(weapon.getFireProgress(), 0.0f, 1.0f);
}

void WeaponHUD::load()
{
    HUDItem::load();
    ammoText_.setFont(getFont());
    ammoText_.setCharacterSize(14);
    ammoText_.setPosition(740.0f, 560.0f);
    weaponSprite_.setPosition(690.0f, 560.0f);
    spareText_.setFont(getFont());
    spareText_.setCharacterSize(12);
    spareText_.setPosition(CLIP_BAR_LEFT, 538.0f);
    setBounds(550.0f, 480.0f, SCREEN_WIDTH, SCREEN_HEIGHT);
}

// The cache is keyed by name alone. A weapon without a texture leaves the old name cached, so it
// is checked again on every frame.
void WeaponHUD::refreshWeaponImage(const WeaponInfo& weapon)
{
    // A headless picture has nothing to show.
    if (weapon.name == shownWeaponName_ || !weapon.weaponImage || !weapon.weaponImage->getTexture())
        return;
    // Passing true resets the texture rectangle to the new picture's full size, so a larger
    // picture is not cropped to the previous one's rectangle.
    weaponSprite_.setTexture(*weapon.weaponImage->getTexture(), true);
    weaponSprite_.setPosition(690.0f, 560.0f);
    const sf::Vector2u size = weapon.weaponImage->getSize();
    // Bottom-centred on its position.
    weaponSprite_.setOrigin(static_cast<float>(size.x) / 2.0f, static_cast<float>(size.y));
    shownWeaponName_ = weapon.name;
}

void WeaponHUD::draw()
{
    const Player* player = Player::currentPlayer;
    // Without a player, nothing of the panel is drawn and the cached texts stay as they were.
    if (!player)
        return;
    const WeaponInfo& weapon = player->getWeapon();
    RenderWindowUser* window = RenderWindowUser::instance();
    refreshWeaponImage(weapon);

    // shownAmmo_ is empty before the first draw, so it never equals a pair and the first frame
    // always composes the text.
    const std::pair<std::int64_t, std::int64_t> ammo(weapon.clip, weapon.reserve);
    if (ammo != shownAmmo_)
    {
        shownAmmo_ = ammo;
        ammoText_.setString(std::to_string(weapon.clip) + "/" + std::to_string(weapon.reserve));
    }
    ammoText_.setFillColor(sf::Color(255, 255, 255, fade(255.0f)));
    window->drawInScreenSpace(&ammoText_);

    const sf::RectangleShape clipBackground =
        bar({CLIP_BAR_LEFT, 560.0f}, {CLIP_BAR_WIDTH, 20.0f}, sf::Color(150, 150, 150, fade(80.0f)),
            sf::Color(0, 0, 0, fade(80.0f)));
    window->drawInScreenSpace(&clipBackground);
    // A darker fill while reloading shows that the bar now measures the reload, not the clip.
    const sf::Uint8 grey = weapon.isReloading() ? 150 : 200;
    // The fill scales the full width: a clip at a quarter gives 140 * 0.25 = 35 pixels.
    const sf::RectangleShape clipBar =
        bar({CLIP_BAR_LEFT, 560.0f}, {CLIP_BAR_WIDTH * clipFraction(weapon), 20.0f},
            sf::Color(grey, grey, grey, fade(150.0f)), sf::Color(0, 0, 0, fade(255.0f)));
    window->drawInScreenSpace(&clipBar);

    const sf::RectangleShape fireBackground =
        bar({CLIP_BAR_LEFT, 585.0f}, {FIRE_BAR_WIDTH, 5.0f}, sf::Color(150, 150, 150, fade(50.0f)),
            sf::Color(0, 0, 0, fade(80.0f)));
    window->drawInScreenSpace(&fireBackground);
    const float fire = fireFraction(weapon);
    const sf::RectangleShape fireBar =
        bar({CLIP_BAR_LEFT, 585.0f}, {FIRE_BAR_WIDTH * fire, 5.0f}, sf::Color(150, 150, 150, fade(150.0f)),
            sf::Color(0, 0, 0, fade(255.0f)));
    window->drawInScreenSpace(&fireBar);

    weaponSprite_.setColor(sf::Color(255, 255, 255, fade(255.0f)));
    window->drawInScreenSpace(&weaponSprite_);
    // The spare pointer is null while the player carries no other weapon.
    drawSpare(player->getSpareWeapon());
}

void WeaponHUD::drawSpare(const WeaponInfo* spare)
{
    if (!spare)
    {
        // The string is cleared only when a spare was showing, so frames without a spare do no
        // text work.
        if (!shownSpareName_.empty())
            spareText_.setString("");
        shownSpareName_.clear();
        return;
    }
    // Composed only when it changes: the HUD draws every frame without touching the heap.
    const std::pair<std::int64_t, std::int64_t> ammo(spare->clip, spare->reserve);
    if (spare->name != shownSpareName_ || ammo != shownSpareAmmo_)
    {
        shownSpareName_ = spare->name;
        shownSpareAmmo_ = ammo;
        spareText_.setString("Q: " + spare->name + " " + std::to_string(spare->clip) + "/" +
                             std::to_string(spare->reserve));
    }
    spareText_.setFillColor(sf::Color(220, 220, 220, fade(200.0f)));
    RenderWindowUser::instance()->drawInScreenSpace(&spareText_);
}
