#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <set>
#include <string>

struct WeaponInfo;
class Window;
struct WorldView;
class Object;
class PhysicalScene;
class Territory;
class WeaponPickup;

/// Something the bot walks somewhere to do with the F key.
struct Errand
{
    enum Kind
    {
        NONE,
        BUY_AMMO,
        BUY_WEAPON,
        REPAIR_WINDOW,
        BUY_DOOR,
    };
    Kind kind = NONE;
    /// The pickup, window or door to touch.
    Object* target = nullptr;
    /// Where to stand.
    sf::Vector2f goal{0.0f, 0.0f};
};

/// Chooses the bot's next errand from its points, its weapon and the building: ammunition when running
/// low, a better weapon when affordable, damaged boards, then the doors on the way to a better weapon.
/// With nothing else to do and the points to spare, it tries a wall weapon it has not carried this game or
/// opens the cheapest door, so that a run plays every part of a level.
/// Boards are mended only when no zombie is near the window: boards held up while zombies gather behind
/// them only make the crowd burst in at once.
class ErrandPlanner
{
public:
    /// Upgrades must beat the carried weapon by this factor, so the bot does not trade sideways.
    static constexpr float UPGRADE_FACTOR = 1.15f;
    /// Ammunition is bought below the first share of a full load, and is urgent below the second.
    static constexpr float REFILL_SHARE = 0.6f;
    static constexpr float LOW_AMMO_SHARE = 0.35f;
    /// Zombies this close to a window leave its boards alone.
    static constexpr float REPAIR_CLEARANCE = 350.0f;
    /// Points kept beyond a door's cost when it only opens space, not a better weapon.
    static constexpr int SPARE_POINTS_FOR_ROOM = 4000;

    /// How much damage the weapon deals per second over whole clips and reloads, discounted for spread.
    static float weaponScore(const WeaponInfo& weapon);
    /// The weapon cannot fire again without help: empty clip and less than a clip in reserve.
    static bool isDry(const WeaponInfo& weapon);
    /// A zombie is close enough to the window to be beating on it soon.
    static bool isBesieged(const Window& window, const WorldView& view);
    /// Running low enough that buying ammunition cannot wait for a quiet moment.
    static bool isLow(const WeaponInfo& weapon);

    /// With `urgentOnly`, only what cannot wait: ammunition or a loaded gun when running low.
    Errand choose(const WorldView& view, const Territory& territory, bool urgentOnly);

private:
    Errand chooseNeeded(const WorldView& view, const Territory& territory, bool urgentOnly) const;
    /// A weapon not yet carried this game that the points buy, then the cheapest door when the points
    /// leave enough for a refill of the carried weapon; none otherwise.
    Errand chooseUnvisited(const WorldView& view, const Territory& territory) const;

    const PhysicalScene* scene_ = nullptr;
    /// The weapons carried this game, by name.
    std::set<std::string> carried_;
};
