#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

class Object;

/// A shot as the effects see it.
struct ShotEvent
{
    /// The bullet just added to the scene; followed by a tracer until it leaves.
    const Object* bullet = nullptr;
    /// Centre of the shooter.
    sf::Vector2f position;
    /// The shooter's facing in the game's degrees (counter-clockwise, 0 up the screen).
    float facing = 0.0f;
    /// Pixels per second.
    sf::Vector2f bulletVelocity;
    float bulletDamage = 0.0f;
    float spreadAngle = 0.0f;
};

/// What happened in play, told to whatever shows it. For show only: the game never asks anything back,
/// so nothing it decides can depend on a listener.
class EffectListener
{
public:
    virtual ~EffectListener() = default;

    virtual void shotFired(const ShotEvent& shot) = 0;
    /// A bullet struck the zombie; killed on the hit that ends it.
    virtual void zombieHit(const Object& zombie, sf::Vector2f bulletVelocity, bool killed) = 0;
    /// A blow knocked boards off a window (area in world pixels); broken when none are left.
    virtual void boardsHit(const sf::FloatRect& window, bool broken) = 0;
    virtual void boardsRepaired(const sf::FloatRect& window) = 0;
    virtual void playerHurt(float amount) = 0;
    /// The object is leaving its scene: a listener must not touch it afterwards.
    virtual void objectRemoved(const Object& object) = 0;
};

/// The one listener the actors tell what happens; none by default.
class EffectEvents
{
public:
    static void setListener(EffectListener* listener) { listener_ = listener; }
    static EffectListener* listener() { return listener_; }

    // One line at each place in the game where something happens.
    static void shotFired(const ShotEvent& shot)
    {
        if (listener_)
            listener_->shotFired(shot);
    }
    static void zombieHit(const Object& zombie, sf::Vector2f bulletVelocity, bool killed)
    {
        if (listener_)
            listener_->zombieHit(zombie, bulletVelocity, killed);
    }
    static void boardsHit(const sf::FloatRect& window, bool broken)
    {
        if (listener_)
            listener_->boardsHit(window, broken);
    }
    static void boardsRepaired(const sf::FloatRect& window)
    {
        if (listener_)
            listener_->boardsRepaired(window);
    }
    static void playerHurt(float amount)
    {
        if (listener_)
            listener_->playerHurt(amount);
    }
    static void objectRemoved(const Object& object)
    {
        if (listener_)
            listener_->objectRemoved(object);
    }

private:
    static inline EffectListener* listener_ = nullptr;
};
