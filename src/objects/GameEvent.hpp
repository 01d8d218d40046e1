#pragma once

#include "core/SoundCatalogue.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <string_view>
#include <variant>

class Object;

/// Which player an event concerns: 0 for the first (and, for now, only) one.
using PlayerSlot = std::uint8_t;

// What happens in play, one plain struct per kind. Positions are world pixels. Pointers to objects are
// borrowed for the length of the call: a listener that keeps one must drop it at ObjectRemoved.

/// A bullet left the barrel.
struct ShotFired
{
    PlayerSlot player = 0;
    /// The bullet just added to the scene.
    const Object* bullet = nullptr;
    /// Centre of the shooter.
    sf::Vector2f position;
    /// The shooter's facing in the game's degrees (counter-clockwise, 0 up the screen).
    float facing = 0.0f;
    /// Pixels per second.
    sf::Vector2f bulletVelocity;
    float bulletDamage = 0.0f;
    float spreadAngle = 0.0f;
    SoundId sound = 0;
};

/// The trigger pulled on an empty clip.
struct DryFired
{
    PlayerSlot player = 0;
    sf::Vector2f position;
};

struct ReloadStarted
{
    PlayerSlot player = 0;
    sf::Vector2f position;
};

struct ReloadFinished
{
    PlayerSlot player = 0;
    sf::Vector2f position;
};

/// A bullet struck a wall, a door or boards.
struct BulletStopped
{
    sf::Vector2f position;
};

struct ZombieGroaned
{
    sf::Vector2f position;
    SoundId sound = 0;
};

/// A bullet struck a zombie that lives on, or the body of one already killed.
struct ZombieHit
{
    PlayerSlot player = 0;
    const Object* zombie = nullptr;
    sf::Vector2f position;
    sf::Vector2f bulletVelocity;
    bool alreadyDead = false;
};

/// The bullet that ended the zombie.
struct ZombieKilled
{
    PlayerSlot player = 0;
    const Object* zombie = nullptr;
    sf::Vector2f position;
    sf::Vector2f bulletVelocity;
};

/// A zombie's blow landed on the player.
struct ZombieStruck
{
    PlayerSlot player = 0;
    /// Where the zombie stands.
    sf::Vector2f position;
};

/// A blow knocked boards off a window.
struct WindowHit
{
    /// The window's area.
    sf::FloatRect window;
    /// Where the zombie that struck stands; none for blows from elsewhere.
    sf::Vector2f struckFrom;
    bool byZombie = false;
    /// No board is left.
    bool broken = false;
};

/// The last board went.
struct WindowBroken
{
    sf::FloatRect window;
    sf::Vector2f position;
};

struct WindowRepaired
{
    PlayerSlot player = 0;
    sf::FloatRect window;
    sf::Vector2f position;
};

struct DoorOpened
{
    PlayerSlot player = 0;
    sf::Vector2f position;
    std::int32_t cost = 0;
};

/// Points spent at a wall weapon.
struct Bought
{
    enum class What : std::uint8_t
    {
        WEAPON,
        AMMO,
    };
    PlayerSlot player = 0;
    What what = What::WEAPON;
    sf::Vector2f position;
    std::int32_t cost = 0;
};

/// A purchase the points did not cover.
struct Refused
{
    PlayerSlot player = 0;
    sf::Vector2f position;
};

/// The carried weapons swapped hands.
struct WeaponSwitched
{
    PlayerSlot player = 0;
    sf::Vector2f position;
};

/// A knife blow, whether or not it found a zombie.
struct KnifeSwung
{
    PlayerSlot player = 0;
    sf::Vector2f position;
};

/// A player entered the scene.
struct PlayerJoined
{
    PlayerSlot player = 0;
};

struct PlayerHurt
{
    PlayerSlot player = 0;
    sf::Vector2f position;
    float amount = 0.0f;
    /// What is left of the health after the blow, 0 to 1 (below 0 past death).
    float healthLeft = 1.0f;
    /// Blows after death still land (two in one step).
    bool alreadyDead = false;
};

/// A blow took the health to zero or below; raised for each such blow.
struct PlayerDied
{
    PlayerSlot player = 0;
    sf::Vector2f position;
    bool alreadyDead = false;
};

/// Where the player hears from this frame.
struct PlayerHears
{
    PlayerSlot player = 0;
    sf::Vector2f position;
};

struct RoundStarted
{
    std::uint32_t round = 0;
    sf::Vector2f position;
};

/// A line for the player's message slot (a prompt at a window, door or wall weapon); posted every frame
/// it stands. The text lives until the call returns.
struct MessagePosted
{
    PlayerSlot player = 0;
    std::string_view text;
};

/// The scene's frame is over (paused or not): what was heard this frame can be mixed.
struct FrameEnded
{
};

/// The object is leaving its scene: a listener must not touch it afterwards.
struct ObjectRemoved
{
    const Object* object = nullptr;
};

/// Every kind of game event. Held by value and passed by reference: raising one costs no heap call.
using GameEvent =
    std::variant<ShotFired, DryFired, ReloadStarted, ReloadFinished, BulletStopped, ZombieGroaned, ZombieHit,
                 ZombieKilled, ZombieStruck, WindowHit, WindowBroken, WindowRepaired, DoorOpened, Bought,
                 Refused, WeaponSwitched, KnifeSwung, PlayerJoined, PlayerHurt, PlayerDied, PlayerHears, RoundStarted, MessagePosted,
                 FrameEnded, ObjectRemoved>;

/// std::visit with one lambda per kind a listener cares for, and `[](const auto&) {}` for the rest.
template <class... Handlers> struct EventHandlers : Handlers...
{
    using Handlers::operator()...;
};
template <class... Handlers> EventHandlers(Handlers...) -> EventHandlers<Handlers...>;
