#include "effects/Effects.hpp"

#include "core/Camera.hpp"
#include "core/ImageManager.hpp"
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
constexpr float RADIANS_PER_DEGREE = 3.14159265f / 180.0f;
constexpr float FULL_TURN = 360.0f;

// Muzzle: where the barrel ends in the player's picture, from its middle, facing up.
const sf::Vector2f MUZZLE_OFFSET(3.0f, -27.0f);
/// Where the flames start in the flash's picture.
const sf::Vector2f FLASH_ROOT(12.0f, 27.0f);
constexpr int FLASH_FRAMES = 3;
constexpr float FLASH_SCALE_MIN = 0.7f;
constexpr float FLASH_SCALE_MAX = 1.8f;

// Blood: a few drops from every hit, more from a kill, thrown on along the bullet's way.
constexpr int HIT_DROPS = 5;
constexpr int KILL_DROPS = 12;
constexpr float HIT_SPREAD_DEGREES = 35.0f;
constexpr float KILL_SPREAD_DEGREES = 60.0f;
constexpr float DROP_SPEED_MIN = 80.0f;
constexpr float DROP_SPEED_MAX = 280.0f;
constexpr float DROP_DRAG = 3.0f;
constexpr int DROP_FRAMES_MIN = 8;
constexpr int DROP_FRAMES_MAX = 20;
/// Drops leave from the side of the zombie the bullet goes out of.
constexpr float EXIT_DISTANCE = 8.0f;
constexpr sf::Uint8 POOL_ALPHA = 225;
constexpr float POOL_START_SCALE = 0.25f;
/// Bodies lie darker and greyer than the living, whatever tint their wounds gave them.
const sf::Color BODY_TINT(165, 158, 148);
constexpr float BODY_TWIST_DEGREES = 20.0f;

// Boards: splinters from every blow, a burst when the last board goes; dust where a board is nailed back.
constexpr int SPLINTERS_PER_BLOW = 5;
constexpr int SPLINTERS_WHEN_BROKEN = 14;
constexpr int DUST_PUFFS = 4;

int randomFrames(EffectRandom& random, int min, int max) { return min + random.below(max - min + 1); }

sf::Vector2f turned(sf::Vector2f v, float degrees)
{
    const float radians = degrees * RADIANS_PER_DEGREE;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

sf::Vector2f pointIn(const sf::FloatRect& area, EffectRandom& random)
{
    return {area.left + random.uniform(0.0f, area.width), area.top + random.uniform(0.0f, area.height)};
}
} // namespace

Effects::Effects()
{
    mesh_.reserve(GroundMarks::CAPACITY + Particles::CAPACITY + HitFlashes::CAPACITY + Tracers::CAPACITY);
}

Effects::~Effects()
{
    if (EffectEvents::listener() == this)
        EffectEvents::setListener(nullptr);
}

std::shared_ptr<Effects> Effects::addTo(Scene& scene)
{
    auto effects = std::make_shared<Effects>();
    EffectEvents::setListener(effects.get());
    for (const EffectsLayer::Part part : {EffectsLayer::Part::SHAKE, EffectsLayer::Part::GROUND,
                                          EffectsLayer::Part::AIR, EffectsLayer::Part::SHAKE_END})
        scene.addObject(std::make_unique<EffectsLayer>(effects, part));
    return effects;
}

bool Effects::enabled() { return SettingsStore::instance()->settings().effects; }

bool Effects::shakeEnabled()
{
    const Settings& settings = SettingsStore::instance()->settings();
    return settings.effects && settings.screenShake;
}

void Effects::step()
{
    if (!enabled())
        return;
    particles_.step(marks_, random_);
    marks_.step();
    flashes_.step();
    tracers_.step();
    if (shakeEnabled())
        shake_.step(random_);
    else
        shake_.clear();
}

void Effects::shotFired(const ShotEvent& shot)
{
    if (!enabled())
        return;
    ++eventsShown_;
    const sf::Vector2f muzzle = shot.position + turned(MUZZLE_OFFSET, -shot.facing);
    muzzleFlash(shot, muzzle);
    const sf::Vector2f v = shot.bulletVelocity;
    const float speed = std::sqrt(v.x * v.x + v.y * v.y);
    if (shot.bullet && speed >= TRACER_MIN_SPEED)
        tracers_.add(*shot.bullet, muzzle, v / speed);
}

void Effects::muzzleFlash(const ShotEvent& shot, sf::Vector2f muzzle)
{
    // Harder-hitting and wider-spreading guns throw a bigger flame.
    const float size = std::clamp(FLASH_SCALE_MIN + shot.bulletDamage / 150.0f + shot.spreadAngle / 60.0f,
                                  FLASH_SCALE_MIN, FLASH_SCALE_MAX);
    Particle flash;
    flash.art = EffectArt::MUZZLE_FLASH;
    flash.position = muzzle;
    flash.rotation = -shot.facing + random_.centred(6.0f);
    flash.origin = FLASH_ROOT;
    flash.scale = size * random_.uniform(0.85f, 1.15f);
    flash.life = FLASH_FRAMES;
    flash.fadeFrom = 0.3f;
    particles_.add(flash);
}

void Effects::zombieHit(const Object& zombie, sf::Vector2f bulletVelocity, bool killed)
{
    if (!enabled())
        return;
    ++eventsShown_;
    flashes_.add(zombie);
    const float speed = std::sqrt(bulletVelocity.x * bulletVelocity.x + bulletVelocity.y * bulletVelocity.y);
    const sf::Vector2f direction =
        speed > 0.0f ? bulletVelocity / speed : turned({0.0f, -1.0f}, random_.uniform(0.0f, FULL_TURN));
    const sf::Vector2f exit = zombie.getPosition() + direction * EXIT_DISTANCE;
    spray(exit, direction, killed ? KILL_DROPS : HIT_DROPS, killed ? KILL_SPREAD_DEGREES : HIT_SPREAD_DEGREES);
    if (killed)
        leaveBody(zombie);
}

void Effects::spray(sf::Vector2f from, sf::Vector2f direction, int drops, float spread)
{
    for (int i = 0; i < drops; ++i)
    {
        Particle drop;
        drop.art = EffectArt::BLOOD_DROP;
        drop.position = from + sf::Vector2f(random_.centred(3.0f), random_.centred(3.0f));
        drop.velocity = turned(direction, random_.centred(spread)) * random_.uniform(DROP_SPEED_MIN, DROP_SPEED_MAX);
        drop.drag = DROP_DRAG;
        drop.rotation = random_.uniform(0.0f, FULL_TURN);
        drop.scale = random_.uniform(0.6f, 1.2f);
        drop.life = randomFrames(random_, DROP_FRAMES_MIN, DROP_FRAMES_MAX);
        drop.fadeFrom = 1.0f;
        drop.settles = true;
        particles_.add(drop);
    }
}

void Effects::leaveBody(const Object& zombie)
{
    GroundMark pool;
    pool.art = EffectArt::BLOOD_POOL;
    pool.position = zombie.getPosition() + sf::Vector2f(random_.centred(4.0f), random_.centred(4.0f));
    pool.rotation = random_.uniform(0.0f, FULL_TURN);
    pool.scale = random_.uniform(0.85f, 1.15f);
    pool.startScale = POOL_START_SCALE;
    pool.colour = sf::Color(255, 255, 255, POOL_ALPHA);
    marks_.add(pool);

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
    splinters(window, broken ? SPLINTERS_WHEN_BROKEN : SPLINTERS_PER_BLOW);
}

void Effects::splinters(const sf::FloatRect& window, int count)
{
    for (int i = 0; i < count; ++i)
    {
        Particle splinter;
        splinter.art = EffectArt::SPLINTER;
        splinter.position = pointIn(window, random_);
        splinter.velocity = turned({0.0f, -1.0f}, random_.uniform(0.0f, FULL_TURN)) * random_.uniform(60.0f, 240.0f);
        splinter.drag = 2.5f;
        splinter.rotation = random_.uniform(0.0f, FULL_TURN);
        splinter.spin = random_.centred(900.0f);
        splinter.scale = random_.uniform(0.7f, 1.2f);
        splinter.life = randomFrames(random_, 24, 48);
        splinter.fadeFrom = 0.5f;
        particles_.add(splinter);
    }
}

void Effects::boardsRepaired(const sf::FloatRect& window)
{
    if (!enabled())
        return;
    ++eventsShown_;
    for (int i = 0; i < DUST_PUFFS; ++i)
    {
        Particle puff;
        puff.art = EffectArt::DUST;
        puff.position = pointIn(window, random_);
        puff.velocity = {random_.centred(25.0f), random_.centred(25.0f)};
        puff.drag = 1.0f;
        puff.rotation = random_.uniform(0.0f, FULL_TURN);
        puff.scale = random_.uniform(0.5f, 0.8f);
        puff.growth = 0.9f;
        puff.life = randomFrames(random_, 40, 60);
        puff.fadeFrom = 0.2f;
        puff.colour = sf::Color(255, 255, 255, 200);
        particles_.add(puff);
    }
}

void Effects::playerHurt(float amount)
{
    if (!enabled())
        return;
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
    const Camera* camera = Camera::instance();
    const sf::Vector2f half = camera->getHalfSize();
    const sf::Vector2f corner = camera->getCenter() - half;
    return {corner.x, corner.y, half.x * 2.0f, half.y * 2.0f};
}

bool Effects::readyToDraw()
{
    if (!RenderWindowUser::getWindow() || ImageManager::instance()->isHeadless())
        return false;
    if (!atlas_.isBuilt())
        atlas_.build();
    return true;
}

void Effects::send(const QuadMesh& mesh, const sf::Texture* texture)
{
    if (mesh.empty())
        return;
    RenderWindowUser::instance()->draw(&mesh, sf::RenderStates(texture));
}

void Effects::drawGround()
{
    if (!enabled() || !readyToDraw())
        return;
    mesh_.clear();
    marks_.appendTo(mesh_, atlas_, viewRect());
    send(mesh_, atlas_.sharpTexture());
}

void Effects::drawAir()
{
    if (!enabled() || !readyToDraw())
        return;
    mesh_.clear();
    flashes_.appendTo(mesh_, atlas_);
    tracers_.appendTo(mesh_, atlas_);
    particles_.appendTo(mesh_, atlas_, viewRect());
    send(mesh_, atlas_.smoothTexture());
}

void Effects::beginShake()
{
    if (!shakeEnabled() || shaken_)
        return;
    const sf::Vector2f offset = shake_.offset();
    if (offset.x == 0.0f && offset.y == 0.0f)
        return;
    Camera* camera = Camera::instance();
    unshakenCentre_ = camera->getCenter();
    camera->setCenter(unshakenCentre_ + offset);
    shaken_ = true;
    RenderWindowUser::instance()->applyCamera();
}

void Effects::endShake()
{
    if (!shaken_)
        return;
    Camera::instance()->setCenter(unshakenCentre_);
    shaken_ = false;
    RenderWindowUser::instance()->applyCamera();
}
