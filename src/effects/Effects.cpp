/*
 * Turns the scene's game events into effects and draws them. addTo subscribes an Effects to the
 * scene's events and gives the scene four layers that call back here each frame. onGameEvent sends
 * each event to a handler, which, while the setting is on, counts it and feeds the particles,
 * ground marks, hit flashes, tracers or shake. step moves them on, and drawGround and drawAir each
 * refill the one shared mesh from the atlas and send it as a single draw. beginShake and endShake
 * bracket the world's drawing with a camera offset, and every random draw comes from the one
 * random_.
 */
#include "effects/Effects.hpp"

#include "core/Camera.hpp"
#include "core/ImageManager.hpp"
#include "core/MathUtil.hpp"
#include "core/RenderWindowUser.hpp"
#include "effects/EffectsLayer.hpp"
#include "objects/Scene.hpp"
#include "prefs/SettingsStore.hpp"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>

namespace
{
// Degrees in a turn, the range for every random rotation.
constexpr float FULL_TURN = 360.0f;

// Muzzle: where the barrel ends in the player's picture, from its middle, facing up.
const sf::Vector2f MUZZLE_OFFSET(3.0f, -27.0f);
/// Where the flames start in the flash's picture.
const sf::Vector2f FLASH_ROOT(12.0f, 27.0f);
// A flash lives this many frames, so it is gone soon after the shot.
constexpr int FLASH_FRAMES = 3;
// Passed on as the flash particle's fadeFrom.
constexpr float FLASH_FADE_FROM = 0.3f;
// Harder-hitting and wider-spreading guns throw a bigger flame.
constexpr float FLASH_SCALE_MIN = 0.7f;
constexpr float FLASH_SCALE_MAX = 1.8f;
// Size grows with damage and spread before the clamp; see muzzleFlash for worked numbers.
constexpr float FLASH_SCALE_PER_DAMAGE = 1.0f / 150.0f;
constexpr float FLASH_SCALE_PER_SPREAD_DEGREE = 1.0f / 60.0f;
/// No two flashes alike: their size and turn vary this much.
constexpr float FLASH_SIZE_JITTER = 0.15f;
constexpr float FLASH_TURN_JITTER_DEGREES = 6.0f;

// Blood: a few drops from every hit, more from a kill, thrown on along the bullet's way; each lands as a
// splash.
constexpr ParticleThrow DROP{
    EffectArt::BLOOD_DROP, 80.0f, 280.0f, 3.0f, 0.0f, 0.6f, 1.2f, 0.0f, 8, 20, 1.0f, 255, true};
// Drop counts per hit and per kill.
constexpr int HIT_DROPS = 5;
constexpr int KILL_DROPS = 12;
// Half-angles of the cone the drops leave in: a hit throws within ±35° of the bullet's heading, a
// kill within ±60°.
constexpr float HIT_SPREAD_DEGREES = 35.0f;
constexpr float KILL_SPREAD_DEGREES = 60.0f;
/// Drops leave from the side of the zombie the bullet goes out of.
constexpr float EXIT_DISTANCE = 8.0f;
// Each drop starts up to 3 pixels off the exit point on each axis, so the drops do not stack.
constexpr float DROP_JITTER = 3.0f;
constexpr sf::Uint8 POOL_ALPHA = 225;
constexpr float POOL_SCALE_MIN = 0.85f;
constexpr float POOL_SCALE_MAX = 1.15f;
/// A pool spreads from this share of its size.
constexpr float POOL_START_SCALE = 0.25f;
// Pools lie up to 4 pixels off the body's centre on each axis.
constexpr float POOL_JITTER = 4.0f;
/// Bodies lie darker and greyer than the living, whatever tint their wounds gave them.
const sf::Color BODY_TINT(165, 158, 148);
// The body keeps the sprite's last rotation, give or take 20°.
constexpr float BODY_TWIST_DEGREES = 20.0f;

// Boards: splinters from every blow, a burst when the last board goes; dust where a board is nailed back.
constexpr ParticleThrow SPLINTER{
    EffectArt::SPLINTER, 60.0f, 240.0f, 2.5f, 900.0f, 0.7f, 1.2f, 0.0f, 24, 48, 0.5f, 255, false};
// Splinter counts per blow and when the window breaks.
constexpr int SPLINTERS_PER_BLOW = 5;
constexpr int SPLINTERS_WHEN_BROKEN = 14;
constexpr ParticleThrow DUST{
    EffectArt::DUST, 0.0f, 18.0f, 1.0f, 0.0f, 0.5f, 0.8f, 0.9f, 40, 60, 0.2f, 200, false};
// Dust puffs thrown where a window is repaired.
constexpr int DUST_PUFFS = 4;

// Rotates v by degrees. With y pointing down, positive degrees turn clockwise on screen:
// turned({0,-1}, 90) gives {1, 0}, so up becomes right.
sf::Vector2f turned(sf::Vector2f v, float degrees)
{
    const float radians = degrees * RADIANS_PER_DEGREE;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Euclidean length, used to normalise bullet velocities.
float lengthOf(sf::Vector2f v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}
} // namespace

Effects::Effects()
{
    // Reserves once for all four stores' capacities together, because the same mesh_ is cleared
    // and refilled for every draw.
    mesh_.reserve(GroundMarks::CAPACITY + Particles::CAPACITY + HitFlashes::CAPACITY + Tracers::CAPACITY);
}

Effects::~Effects()
{
    // events_ is set only by addTo, so an Effects made directly was never subscribed and has
    // nothing to leave.
    if (events_)
        events_->unsubscribe(this);
}

std::shared_ptr<Effects> Effects::addTo(Scene& scene)
{
    // Shared so that each of the four layers can hold it. The effects live as long as the caller
    // or any layer keeps them.
    auto effects = std::make_shared<Effects>();
    effects->events_ = &scene.events();
    scene.events().subscribe(effects.get());
    // The parts' order here is only the order they join the scene; each layer's depth, set in its
    // load, decides when it draws.
    for (const EffectsLayer::Part part : {EffectsLayer::Part::SHAKE, EffectsLayer::Part::GROUND,
                                          EffectsLayer::Part::AIR, EffectsLayer::Part::SHAKE_END})
        scene.addObject(std::make_unique<EffectsLayer>(effects, part));
    return effects;
}

bool Effects::enabled()
{
    // Read on every call rather than cached, so a change in the menu takes effect on the next
    // frame.
    return SettingsStore::instance()->settings().effects;
}

bool Effects::shakeEnabled()
{
    const Settings& settings = SettingsStore::instance()->settings();
    return settings.effects && settings.screenShake;
}

void Effects::step()
{
    if (!enabled())
        return;
    // Particles step first and are given marks_ and random_, so a settling particle can leave its
    // mark before the marks age.
    particles_.step(marks_, random_);
    marks_.step();
    flashes_.step();
    tracers_.step();
    if (shakeEnabled())
        shake_.step(random_);
    else
        shake_.clear();
}

void Effects::onGameEvent(const GameEvent& event)
{
    // Each event type goes to its handler, and the generic lambda ignores all others. Only
    // objectRemoved runs whatever the setting; the other handlers check enabled themselves.
    std::visit(
        EventHandlers{
            [this](const ShotFired& e) { shotFired(e); },
            [this](const ZombieHit& e) { zombieHit(*e.zombie, e.bulletVelocity, false); },
            [this](const ZombieKilled& e) { zombieHit(*e.zombie, e.bulletVelocity, true); },
            [this](const WindowHit& e) { boardsHit(e.window, e.broken); },
            [this](const WindowRepaired& e) { boardsRepaired(e.window); },
            [this](const PlayerHurt& e) { playerHurt(e.amount); },
            [this](const ObjectRemoved& e) { objectRemoved(*e.object); },
            [](const auto&) {},
        },
        event);
}

void Effects::shotFired(const ShotFired& shot)
{
    if (!enabled())
        return;
    ++eventsShown_;
    // MUZZLE_OFFSET is given for a player facing up, so it is turned by -facing, the same angle
    // the flash is rotated by, which keeps the flame on the barrel.
    const sf::Vector2f muzzle = shot.position + turned(MUZZLE_OFFSET, -shot.facing);
    muzzleFlash(shot, muzzle);
    const float speed = lengthOf(shot.bulletVelocity);
    // The division cannot be by zero, because a tracer needs at least TRACER_MIN_SPEED. Shots with
    // no bullet still flash but leave no tracer.
    if (shot.bullet && speed >= TRACER_MIN_SPEED)
        tracers_.add(*shot.bullet, muzzle, shot.bulletVelocity / speed);
}

void Effects::muzzleFlash(const ShotFired& shot, sf::Vector2f muzzle)
{
    // For example, damage 30 and spread 6° give 0.7 + 0.2 + 0.1 = 1.0, while damage 300 and spread
    // 30° give 3.2, which is clamped to 1.8.
    const float size = std::clamp(FLASH_SCALE_MIN + shot.bulletDamage * FLASH_SCALE_PER_DAMAGE +
                                      shot.spreadAngle * FLASH_SCALE_PER_SPREAD_DEGREE,
                                  FLASH_SCALE_MIN, FLASH_SCALE_MAX);
    Particle flash;
    flash.art = EffectArt::MUZZLE_FLASH;
    flash.position = muzzle;
    // The flash turns with the player, plus or minus 6°.
    flash.rotation = -shot.facing + random_.centred(FLASH_TURN_JITTER_DEGREES);
    flash.origin = FLASH_ROOT;
    // Scale varies ±15%: a size of 1.0 lands between 0.85 and 1.15.
    flash.scale = size * (1.0f + random_.centred(FLASH_SIZE_JITTER));
    flash.life = FLASH_FRAMES;
    flash.fadeFrom = FLASH_FADE_FROM;
    particles_.add(flash);
}

void Effects::thrown(const ParticleThrow& how, sf::Vector2f from, sf::Vector2f direction)
{
    Particle particle;
    particle.art = how.art;
    particle.position = from;
    particle.velocity = direction * random_.uniform(how.speedMin, how.speedMax);
    particle.drag = how.drag;
    particle.rotation = random_.uniform(0.0f, FULL_TURN);
    particle.spin = random_.centred(how.spin);
    particle.scale = random_.uniform(how.scaleMin, how.scaleMax);
    particle.growth = how.growth;
    // below(max - min + 1) makes the range inclusive: DROP's 8 and 20 give below(13), so 0..12,
    // and a life of 8..20 frames.
    particle.life = how.framesMin + random_.below(how.framesMax - how.framesMin + 1);
    particle.fadeFrom = how.fadeFrom;
    // White keeps the picture's own colours, and only the alpha comes from the throw.
    particle.colour = sf::Color(255, 255, 255, how.alpha);
    particle.settles = how.settles;
    particles_.add(particle);
}

sf::Vector2f Effects::anyDirection()
{
    // The up vector turned by a random angle, so the result is always of unit length.
    return turned({0.0f, -1.0f}, random_.uniform(0.0f, FULL_TURN));
}

sf::Vector2f Effects::anyPointIn(const sf::FloatRect& area)
{
    // A uniform point inside the rectangle, in world pixels.
    return {area.left + random_.uniform(0.0f, area.width), area.top + random_.uniform(0.0f, area.height)};
}

void Effects::zombieHit(const Object& zombie, sf::Vector2f bulletVelocity, bool killed)
{
    if (!enabled())
        return;
    ++eventsShown_;
    // The hit flash is added on every hit, including the killing one.
    flashes_.add(zombie);
    const float speed = lengthOf(bulletVelocity);
    // A bullet with no velocity gets a random heading, so the division never sees zero.
    const sf::Vector2f direction = speed > 0.0f ? bulletVelocity / speed : anyDirection();
    // The drops start EXIT_DISTANCE beyond the zombie's centre along the bullet's heading, on the
    // side it leaves from.
    const sf::Vector2f exit = zombie.getPosition() + direction * EXIT_DISTANCE;
    spray(exit, direction, killed ? KILL_DROPS : HIT_DROPS,
          killed ? KILL_SPREAD_DEGREES : HIT_SPREAD_DEGREES);
    if (killed)
        leaveBody(zombie);
}

void Effects::spray(sf::Vector2f from, sf::Vector2f direction, int drops, float spread)
{
    // Each drop's heading is turned by up to ±spread degrees, so spread is a half-angle: 35 makes
    // a 70° cone.
    for (int i = 0; i < drops; ++i)
    {
        const sf::Vector2f jitter(random_.centred(DROP_JITTER), random_.centred(DROP_JITTER));
        thrown(DROP, from + jitter, turned(direction, random_.centred(spread)));
    }
}

void Effects::leaveBody(const Object& zombie)
{
    // The pool is left even when the sprite cannot give a body.
    GroundMark pool;
    pool.art = EffectArt::BLOOD_POOL;
    pool.position =
        zombie.getPosition() + sf::Vector2f(random_.centred(POOL_JITTER), random_.centred(POOL_JITTER));
    pool.rotation = random_.uniform(0.0f, FULL_TURN);
    pool.scale = random_.uniform(POOL_SCALE_MIN, POOL_SCALE_MAX);
    pool.startScale = POOL_START_SCALE;
    pool.colour = sf::Color(255, 255, 255, POOL_ALPHA);
    marks_.add(pool);

    // A body needs a textured sprite. It stores only the texture pointer, which GroundMarks
    // resolves through the atlas when drawing and skips if the atlas has no copy.
    const sf::Sprite* sprite = zombie.getSprite();
    if (!sprite || !sprite->getTexture())
        return;
    GroundMark body;
    body.body = sprite->getTexture();
    body.position = zombie.getPosition();
    body.rotation = sprite->getRotation() + random_.centred(BODY_TWIST_DEGREES);
    body.colour = BODY_TINT;
    marks_.add(body);
}

void Effects::boardsHit(const sf::FloatRect& window, bool broken)
{
    if (!enabled())
        return;
    ++eventsShown_;
    // A blow that breaks the window throws 14 splinters instead of 5, from random points across
    // its area in random directions.
    const int count = broken ? SPLINTERS_WHEN_BROKEN : SPLINTERS_PER_BLOW;
    for (int i = 0; i < count; ++i)
        thrown(SPLINTER, anyPointIn(window), anyDirection());
}

void Effects::boardsRepaired(const sf::FloatRect& window)
{
    if (!enabled())
        return;
    ++eventsShown_;
    // Four puffs from random points in the repaired window.
    for (int i = 0; i < DUST_PUFFS; ++i)
        thrown(DUST, anyPointIn(window), anyDirection());
}

void Effects::playerHurt(float amount)
{
    if (!enabled())
        return;
    // The event counts as shown even when the shake is off, because the effects setting is on.
    ++eventsShown_;
    if (shakeEnabled())
        shake_.kick(amount);
}

void Effects::objectRemoved(const Object& object)
{
    // Even while off: nothing may keep a pointer to an object that is gone.
    flashes_.forget(object);
    tracers_.forget(object);
}

sf::FloatRect Effects::viewRect()
{
    // The camera's centre minus its half-size gives the top-left corner. For example, centre
    // (400,300) and half (320,240) give (80, 60, 640, 480).
    const Camera* camera = Camera::instance();
    const sf::Vector2f half = camera->getHalfSize();
    const sf::Vector2f corner = camera->getCenter() - half;
    return {corner.x, corner.y, half.x * 2.0f, half.y * 2.0f};
}

bool Effects::readyToDraw()
{
    // Without a window, or when images run headless, nothing is drawn and the atlas is never
    // built.
    if (!RenderWindowUser::getWindow() || ImageManager::instance()->isHeadless())
        return false;
    // The atlas is built lazily on the first frame that can draw. Build throws if an effects
    // picture cannot be read.
    if (!atlas_.isBuilt())
        atlas_.build();
    return true;
}

void Effects::send(const QuadMesh& mesh, const sf::Texture* texture)
{
    // An empty mesh costs no draw call.
    if (mesh.empty())
        return;
    RenderWindowUser::instance()->draw(&mesh, sf::RenderStates(texture));
}

void Effects::drawGround()
{
    if (!enabled() || !readyToDraw())
        return;
    mesh_.clear();
    // Ground marks are culled against the view and drawn unfiltered, on the sharp texture.
    marks_.appendTo(mesh_, atlas_, viewRect());
    send(mesh_, atlas_.sharpTexture());
}

void Effects::drawAir()
{
    if (!enabled() || !readyToDraw())
        return;
    mesh_.clear();
    // All three stores share one mesh and one smooth texture, so they make a single draw call, and
    // quads appended later cover earlier ones.
    flashes_.appendTo(mesh_, atlas_);
    tracers_.appendTo(mesh_, atlas_);
    particles_.appendTo(mesh_, atlas_, viewRect());
    send(mesh_, atlas_.smoothTexture());
}

void Effects::beginShake()
{
    // The shaken_ check keeps a second call from saving an already-shaken centre as the one to
    // restore.
    if (!shakeEnabled() || shaken_)
        return;
    const sf::Vector2f offset = shake_.offset();
    // With no offset the camera is left untouched and no view is applied.
    if (offset.x == 0.0f && offset.y == 0.0f)
        return;
    Camera* camera = Camera::instance();
    unshakenCentre_ = camera->getCenter();
    camera->setCenter(unshakenCentre_ + offset);
    shaken_ = true;
    // The window's view must be reapplied, or the moved centre would not reach the world about to
    // be drawn.
    RenderWindowUser::instance()->applyCamera();
}

void Effects::endShake()
{
    // Checks only shaken_, not the setting, so a shake begun this frame is always undone even if
    // the setting changed in between.
    if (!shaken_)
        return;
    Camera::instance()->setCenter(unshakenCentre_);
    shaken_ = false;
    RenderWindowUser::instance()->applyCamera();
}
