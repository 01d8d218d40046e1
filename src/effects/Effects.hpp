#pragma once

#include "effects/EffectRandom.hpp"
#include "effects/EffectsAtlas.hpp"
#include "effects/GroundMarks.hpp"
#include "effects/HitFlashes.hpp"
#include "effects/Particles.hpp"
#include "effects/QuadMesh.hpp"
#include "effects/ScreenShake.hpp"
#include "effects/Tracers.hpp"
#include "objects/GameEventListener.hpp"

#include <SFML/Graphics/Rect.hpp>

#include <cstdint>
#include <memory>

class GameEvents;
class Object;
class Scene;

/// What play looks like beyond the rules: muzzle flashes, tracers, blood, bodies, splinters, dust and a
/// screen shake. It hears the scene's game events and never tells it anything back; its random numbers
/// are its own. While the "effects" setting is off it neither hears, moves nor draws (what it holds waits),
/// so the game draws exactly what it draws without it.
class Effects : public GameEventListener
{
public:
    /// Bullets at least this fast (pixels per second) leave a tracer.
    static constexpr float TRACER_MIN_SPEED = 1200.0f;

    Effects();
    ~Effects() override;
    Effects(const Effects&) = delete;
    Effects& operator=(const Effects&) = delete;

    /// New effects for the scene: its layers join the scene and the scene's events come here.
    static std::shared_ptr<Effects> addTo(Scene& scene);

    // per frame
    /// The settings as they are now: the menu may change them during play.
    static bool enabled();
    static bool shakeEnabled();
    void step();
    void drawGround();
    void drawAir();
    /// Moves the camera by the shake before the world is drawn; endShake puts it back exactly, so aiming, the
    /// cursor and everything drawn in screen space never see the shake.
    void beginShake();
    void endShake();

    // what the game tells
    void onGameEvent(const GameEvent& event) override;

    // read by tests and benches
    const GroundMarks& marks() const { return marks_; }
    const Particles& particles() const { return particles_; }
    const HitFlashes& flashes() const { return flashes_; }
    const Tracers& tracers() const { return tracers_; }
    const ScreenShake& shake() const { return shake_; }
    /// Events shown by every Effects of this process.
    static std::uint64_t eventsShown() { return eventsShown_; }

private:
    void shotFired(const ShotFired& shot);
    /// A bullet struck the zombie; killed on the hit that ends it.
    void zombieHit(const Object& zombie, sf::Vector2f bulletVelocity, bool killed);
    /// A blow knocked boards off a window (area in world pixels); broken when none are left.
    void boardsHit(const sf::FloatRect& window, bool broken);
    void boardsRepaired(const sf::FloatRect& window);
    void playerHurt(float amount);
    void objectRemoved(const Object& object);
    void spray(sf::Vector2f from, sf::Vector2f direction, int drops, float spread);
    void leaveBody(const Object& zombie);
    void muzzleFlash(const ShotFired& shot, sf::Vector2f muzzle);
    /// A particle of that kind from the point, heading along direction (a unit vector).
    void thrown(const ParticleThrow& how, sf::Vector2f from, sf::Vector2f direction);
    sf::Vector2f anyDirection();
    sf::Vector2f anyPointIn(const sf::FloatRect& area);
    /// The visible world with a margin, for leaving out what cannot show.
    static sf::FloatRect viewRect();
    /// False when there is nowhere to draw; builds the atlas the first time there is.
    bool readyToDraw();
    void send(const QuadMesh& mesh, const sf::Texture* texture);

    /// The stream this listens to, left when it goes.
    GameEvents* events_ = nullptr;
    EffectRandom random_;
    EffectsAtlas atlas_;
    GroundMarks marks_;
    Particles particles_;
    HitFlashes flashes_;
    Tracers tracers_;
    ScreenShake shake_;
    QuadMesh mesh_;
    /// The camera's centre before the shake moved it; set while it is moved.
    bool shaken_ = false;
    sf::Vector2f unshakenCentre_;

    static inline std::uint64_t eventsShown_ = 0;
};
