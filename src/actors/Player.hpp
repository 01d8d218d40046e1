#pragma once

#include "actors/PlayerHandle.hpp"
#include "core/Timer.hpp"
#include "game/data/WeaponInfo.hpp"
#include "objects/GameEvent.hpp"
#include "objects/PhysicalObject.hpp"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class Door;
class Window;
class WeaponPickup;

constexpr const char* PLAYER_IMAGE = "data/images/player/player.png";
constexpr const char* START_WEAPON = "m9";
constexpr float MOVE_FORCE = 8.0f;
constexpr float HEALTH_REGEN_PER_FRAME = 0.25f;
constexpr float REPAIR_AMOUNT = 20.0f;
constexpr float INTERACTION_COOLDOWN = 0.7f;
/// Full rules: points for each repair that mends boards, and the most a round pays for them.
constexpr std::int32_t REPAIR_POINTS = 10;
constexpr std::int32_t REPAIR_POINTS_PER_ROUND = 300;
/// Full rules: the knife's blow, the distance it reaches from the player's centre and its half arc.
constexpr float KNIFE_DAMAGE = 150.0f;
constexpr float KNIFE_REACH = 75.0f;
constexpr float KNIFE_HALF_ARC_DEGREES = 60.0f;
constexpr float KNIFE_COOLDOWN = 0.5f;

/// The actor the user controls (keyboard and mouse or a gamepad): walks, aims, fires its one weapon, owns
/// health and points, and spends points at windows, doors and wall weapons.
class Player : public PhysicalObject
{
public:
    /// Takes a copy of the starting weapon; throws when it is not defined.
    Player();
    ~Player() override;

    int getType() const override { return OBJECT_TYPE_PLAYER; }

    // health and points
    /// Takes the amount off the health (the HUD hears it: overlay, and the game-over notice at zero health or
    /// below) and marks the player dead at zero or below.
    void damage(float amount);
    /// Saturates at the int32 limits rather than wrapping.
    void addPoints(std::int32_t points);
    std::int32_t getPoints() const { return points_; }
    void setPoints(std::int32_t value) { points_ = value; }
    /// Points earned this game, whatever was spent: the score the records keep.
    std::int64_t getPointsEarned() const { return pointsEarned_; }
    /// Zombies this player's bullets killed.
    std::int32_t getKills() const { return kills_; }
    void countKill() { ++kills_; }
    float getHealth() const { return health_; }
    void setHealth(float value) { health_ = value; }
    float getHealthFraction() const { return health_ / maxHealth_; }
    const WeaponInfo& getWeapon() const { return weapon_; }
    WeaponInfo& getWeapon() { return weapon_; }
    /// Full rules: the weapon carried besides the one in hand, or null while there is only one.
    const WeaponInfo* getSpareWeapon() const { return hasSpare_ ? &spare_ : nullptr; }

    // full rules
    /// Puts the weapon in hand away (its reload stops) and takes the other; nothing with one weapon.
    void switchWeapon();
    /// The knife's blow at the nearest zombie within reach in front; false while it recovers.
    bool stab();
    /// A new round: repairs pay again.
    void startRound() { repairPointsThisRound_ = 0; }
    std::int32_t getRepairPointsThisRound() const { return repairPointsThisRound_; }
    /// A reference for bullets that reads null once this player has left its scene.
    PlayerHandle handle() const { return PlayerHandle(self_); }
    /// Which player this is, as the game events name it.
    PlayerSlot getSlot() const { return slot_; }

    // interactions
    /// After each physics step for every contact: prompts and purchases at sensors.
    void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact) override;
    /// The same weapon buys ammunition (its cost, when the reserve is not full), another replaces the carried
    /// one (its cost); either only when the points suffice. An empty clip then starts a reload. Under full
    /// rules the other carried weapon buys its ammunition too, and a second weapon is added, not swapped.
    void buyFromPickup(const WeaponInfo& info);
    /// Posts the text for the player's message line, which the HUD shows.
    void showPrompt(const std::string& text);

    /// The player of the running scene, or null.
    static Player* currentPlayer;
    /// Camera lead; kept between frames and between games.
    static float lookAheadFactor;

protected:
    void load() override;
    void tick() override;
    void unload() override;

private:
    void aim();
    void walk();
    void fire();
    void shoot();
    void followWithCamera();
    /// The reload's start and end, heard when the weapon's state changes.
    void soundReload();
    void useWindow(Window* window);
    void useDoor(Door* door);
    void usePickup(WeaponPickup* pickup);
    void buyAmmo(WeaponInfo& carried, const WeaponInfo& info);
    /// Full rules: the window mended pays, up to the round's cap.
    void payForRepair();
    void useFullRulesKeys();
    void buyWeapon(const WeaponInfo& info);
    /// The pattern's %s filled in order, in the player's own buffer: prompts are posted every frame while the
    /// player stays.
    const std::string& composePrompt(std::string_view pattern,
                                     std::initializer_list<std::string_view> values);
    void raise(const GameEvent& event) const;

    WeaponInfo weapon_;
    WeaponInfo spare_;
    bool hasSpare_ = false;
    Timer knifeCooldown_;
    std::int32_t repairPointsThisRound_ = 0;
    Timer interactionCooldown_;
    float health_ = 100.0f;
    float maxHealth_ = 100.0f;
    std::int32_t points_ = 0;
    std::int64_t pointsEarned_ = 0;
    std::int32_t kills_ = 0;
    PlayerSlot slot_ = 0;
    std::shared_ptr<Player*> self_;
    std::string prompt_;
    bool reloadHeard_ = false;
};
