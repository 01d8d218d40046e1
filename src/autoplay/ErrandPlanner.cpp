/*
 * Picks the bot's next errand each time it is asked. `choose` forgets the weapons carried when the
 * scene changes and records the weapon now held. It then asks chooseNeeded for ammunition, an
 * upgrade, a loaded fallback, a window repair or a door toward a better weapon. Only when that
 * finds nothing and urgentOnly is false does chooseUnvisited look for an untried weapon or the
 * cheapest door. Weapons are ranked by weaponScore, and ammunition needs are judged through isDry,
 * isLow and loadShare.
 */
#include "autoplay/ErrandPlanner.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "autoplay/Territory.hpp"
#include "autoplay/WorldView.hpp"

#include <cmath>

namespace
{
/// Degrees of spread that halve the share of bullets landing.
constexpr float SPREAD_HALVING = 20.0f;

} // namespace

// Damage per second over a full clip and its reload, divided by 1 + spread/20. Example: clip 30,
// 10 bullets/s, reload 2 s, damage 20 gives clipTime 5 and sustained 600/5 = 120. A spread of 20
// degrees then halves that to 60.
float ErrandPlanner::weaponScore(const WeaponInfo& weapon)
{
    // A weapon that cannot fire scores 0, so any working weapon outranks it.
    if (weapon.bulletPerSecond <= 0.0f || weapon.clipSize <= 0)
        return 0.0f;
    const float clipTime = static_cast<float>(weapon.clipSize) / weapon.bulletPerSecond + weapon.reloadTime;
    // The 0.01 floor keeps the divisor positive when a zero or negative reload time leaves
    // clipTime near zero.
    const float sustained =
        static_cast<float>(weapon.clipSize) * weapon.bulletDamage / std::max(clipTime, 0.01f);
    // Negative spread counts as zero, so it never raises the score.
    return sustained / (1.0f + std::max(weapon.bulletSpreadAngle, 0.0f) / SPREAD_HALVING);
}

bool ErrandPlanner::isDry(const WeaponInfo& weapon)
{
    // Example with clipSize 30: clip 0 and reserve 29 is dry, while clip 0 and reserve 30 is not,
    // since a reload still fills a clip.
    return weapon.clip <= 0 && weapon.reserve < weapon.clipSize;
}

namespace
{
// Share of a full load held in clip and reserve together. Example: (10 + 50) / (30 + 120) = 0.4,
// which is below REFILL_SHARE but above LOW_AMMO_SHARE. A weapon with no capacity counts as empty.
float loadShare(const WeaponInfo& weapon)
{
    const float full = static_cast<float>(weapon.clipSize) + static_cast<float>(weapon.maxReserveBullets);
    return full > 0.0f ? (static_cast<float>(weapon.clip) + static_cast<float>(weapon.reserve)) / full : 0.0f;
}
} // namespace

bool ErrandPlanner::isBesieged(const Window& window, const WorldView& view)
{
    const sf::FloatRect bounds = boundsOf(window);
    // Distance is measured straight from the window's centre, and the first zombie inside
    // REPAIR_CLEARANCE decides. With no zombies the window is never besieged.
    const sf::Vector2f centre(bounds.left + bounds.width / 2.0f, bounds.top + bounds.height / 2.0f);
    for (const Zombie* zombie : view.zombies)
    {
        const sf::Vector2f at = zombie->getPosition();
        if (std::hypot(at.x - centre.x, at.y - centre.y) < REPAIR_CLEARANCE)
            return true;
    }
    return false;
}

bool ErrandPlanner::isLow(const WeaponInfo& weapon)
{
    return isDry(weapon) || loadShare(weapon) < LOW_AMMO_SHARE;
}

Errand ErrandPlanner::choose(const WorldView& view, const Territory& territory, bool urgentOnly)
{
    // Without a player nothing is planned and the carried set is left untouched.
    if (!view.player)
        return {};
    // A new scene address means a new game, so weapons tried in the last game no longer count as
    // tried.
    if (view.scene != scene_)
    {
        scene_ = view.scene;
        carried_.clear();
    }
    // The held weapon is recorded before choosing, so chooseUnvisited never offers it.
    carried_.insert(view.player->getWeapon().name);
    const Errand needed = chooseNeeded(view, territory, urgentOnly);
    // In urgent mode exploration is skipped even when nothing is needed.
    if (needed.kind != Errand::NONE || urgentOnly)
        return needed;
    return chooseUnvisited(view, territory);
}

Errand ErrandPlanner::chooseUnvisited(const WorldView& view, const Territory& territory) const
{
    Errand errand;
    const Player& player = *view.player;
    const std::int64_t points = player.getPoints();
    const WeaponPickup* untried = nullptr;
    // Keeps the cheapest reachable, affordable weapon not carried this game; on equal cost the
    // first found stays.
    for (const WeaponPickup* pickup : view.pickups)
    {
        const WeaponInfo& offered = pickup->getWeapon();
        // A bought weapon comes loaded, so its price is all it takes.
        if (carried_.count(offered.name) || !territory.contains(pickup->getPosition()) ||
            points < offered.cost)
            continue;
        if (!untried || offered.cost < untried->getWeapon().cost)
            untried = pickup;
    }
    if (untried)
    {
        errand.kind = Errand::BUY_WEAPON;
        errand.target = const_cast<WeaponPickup*>(untried);
        errand.goal = untried->getPosition();
        return errand;
    }
    Door* cheapest = nullptr;
    sf::Vector2f cheapestStand;
    // The approach point is computed only for a door cheaper than the current best, so the result
    // is the cheapest door that has a standing place.
    for (Door* door : view.doors)
    {
        sf::Vector2f stand;
        if ((!cheapest || door->getCost() < cheapest->getCost()) &&
            territory.approachPoint(boundsOf(*door), stand))
        {
            cheapest = door;
            cheapestStand = stand;
        }
    }
    // Example: a 1000-point door with a 500-point refill for the carried weapon needs 1500 points.
    if (cheapest && points >= static_cast<std::int64_t>(cheapest->getCost()) + player.getWeapon().ammoCost)
    {
        errand.kind = Errand::BUY_DOOR;
        errand.target = cheapest;
        errand.goal = cheapestStand;
    }
    return errand;
}

Errand ErrandPlanner::chooseNeeded(const WorldView& view, const Territory& territory, bool urgentOnly) const
{
    Errand errand;
    if (!view.player)
        return errand;
    const Player& player = *view.player;
    const WeaponInfo& carried = player.getWeapon();
    const std::int64_t points = player.getPoints();
    const float carriedScore = weaponScore(carried);

    const WeaponPickup* ammoPickup = nullptr;
    const WeaponPickup* upgrade = nullptr;
    const WeaponPickup* fallback = nullptr;
    const WeaponPickup* wanted = nullptr;
    std::int64_t wantedCost = 0;
    // A single pass sorts the pickups into the carried weapon's ammo source, the best affordable
    // upgrade, the best affordable weapon of any score, and the cheapest better weapon behind
    // doors.
    for (const WeaponPickup* pickup : view.pickups)
    {
        const WeaponInfo& offered = pickup->getWeapon();
        const bool reachable = territory.contains(pickup->getPosition());
        // When several reachable pickups sell the carried weapon, the last one seen is used for
        // ammunition.
        if (offered.name == carried.name)
        {
            if (reachable)
                ammoPickup = pickup;
            continue;
        }
        const float score = weaponScore(offered);
        // Example: with a carried score of 100, an upgrade must score above 115. The fallback only
        // has to be the best affordable weapon, even if it is worse.
        if (reachable && offered.cost <= points)
        {
            if (score > carriedScore * UPGRADE_FACTOR &&
                (!upgrade || score > weaponScore(upgrade->getWeapon())))
                upgrade = pickup;
            if (!fallback || score > weaponScore(fallback->getWeapon()))
                fallback = pickup;
        }
        // Behind doors, the better weapon that costs least in all, doors included.
        std::int64_t doorsCost = 0;
        // firstDoorToward fills doorsCost; the weapon's price is added to it, so the lowest total
        // decides, not the lowest price.
        if (!reachable && score > carriedScore * UPGRADE_FACTOR &&
            territory.firstDoorToward(pickup->getPosition(), doorsCost))
        {
            const std::int64_t total = doorsCost + offered.cost;
            if (!wanted || total < wantedCost)
            {
                wanted = pickup;
                wantedCost = total;
            }
        }
    }

    // Fills the shared errand captured by reference and returns a copy of it.
    auto pickupErrand = [&](Errand::Kind kind, const WeaponPickup* pickup)
    {
        errand.kind = kind;
        errand.target = const_cast<WeaponPickup*>(pickup);
        errand.goal = pickup->getPosition();
        return errand;
    };

    const bool low = isLow(carried);
    // Outside urgent mode ammunition is bought below 0.6 of a full load; in urgent mode only when
    // isLow holds. Both cases need a reachable ammo pickup, room in the reserve and points for one
    // refill.
    if ((low || loadShare(carried) < REFILL_SHARE) && ammoPickup &&
        carried.reserve < carried.maxReserveBullets && points >= carried.ammoCost && (low || !urgentOnly))
        return pickupErrand(Errand::BUY_AMMO, ammoPickup);
    // Upgrades never count as urgent.
    if (upgrade && !urgentOnly)
        return pickupErrand(Errand::BUY_WEAPON, upgrade);
    // With no way to feed the carried weapon, any gun that comes loaded beats an empty one.
    if (low && !ammoPickup && fallback)
        return pickupErrand(Errand::BUY_WEAPON, fallback);
    if (urgentOnly)
        return errand;

    float mostDamage = 0.0f;
    // The most damaged repairable window wins. Because mostDamage starts at 0 and the comparison
    // is strict, undamaged windows are skipped and ties keep the first window found.
    for (Window* window : view.windows)
    {
        sf::Vector2f stand;
        const float damage = window->getMaxHealth() - window->getHealth();
        if (!window->needsRepair() || damage <= mostDamage || isBesieged(*window, view) ||
            !territory.approachPoint(boundsOf(*window), stand))
            continue;
        mostDamage = damage;
        errand.kind = Errand::REPAIR_WINDOW;
        errand.target = window;
        errand.goal = stand;
    }
    if (errand.kind != Errand::NONE)
        return errand;

    // Doors: first those on the way to a better weapon.
    if (wanted)
    {
        // The door is looked up again from the chosen weapon's position, because the loop kept
        // only its total cost.
        std::int64_t doorsCost = 0;
        Door* door = territory.firstDoorToward(wanted->getPosition(), doorsCost);
        sf::Vector2f stand;
        // Only with the whole way and the weapon in hand: a door opened early lets zombies in for nothing.
        if (door && points >= wantedCost + carried.ammoCost &&
            territory.approachPoint(boundsOf(*door), stand))
        {
            errand.kind = Errand::BUY_DOOR;
            errand.target = door;
            errand.goal = stand;
            return errand;
        }
    }
    // Unlike chooseUnvisited, the approach point is checked first here, so every door is tested.
    Door* cheapest = nullptr;
    sf::Vector2f cheapestStand;
    for (Door* door : view.doors)
    {
        sf::Vector2f stand;
        if (territory.approachPoint(boundsOf(*door), stand) &&
            (!cheapest || door->getCost() < cheapest->getCost()))
        {
            cheapest = door;
            cheapestStand = stand;
        }
    }
    // With SPARE_POINTS_FOR_ROOM at 4000, a 1500-point door needs 5500 points.
    if (cheapest && points >= static_cast<std::int64_t>(cheapest->getCost()) + SPARE_POINTS_FOR_ROOM)
    {
        errand.kind = Errand::BUY_DOOR;
        errand.target = cheapest;
        errand.goal = cheapestStand;
    }
    return errand;
}
