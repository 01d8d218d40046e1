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
    /// A reference for bullets that reads null once this player has left its scene.
    PlayerHandle handle() const { return PlayerHandle(self_); }
    /// Which player this is, as the game events name it.
    PlayerSlot getSlot() const { return slot_; }

    // interactions
    /// After each physics step for every contact: prompts and purchases at sensors.
    void onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact) override;
    /// The same weapon buys ammunition (its cost, when the reserve is not full), another replaces the carried
    /// one (its cost); either only when the points suffice. An empty clip then starts a reload.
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
    void buyAmmo(const WeaponInfo& info);
    void buyWeapon(const WeaponInfo& info);
    /// The pattern's %s filled in order, in the player's own buffer: prompts are posted every frame while the
    /// player stays.
    const std::string& composePrompt(std::string_view pattern,
                                     std::initializer_list<std::string_view> values);
    void raise(const GameEvent& event) const;

    WeaponInfo weapon_;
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
