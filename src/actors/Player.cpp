/*
 * Each tick the player reads the shared Input, aims, walks by applying a force, and fires its
 * WeaponInfo as Bullets added to the scene. It also heals, steps the weapon's timers, leads the
 * camera and announces what it does as GameEvents raised on its scene. Touching the sensors of
 * windows, doors and pickups shows prompts and spends points. Full rules add a spare weapon, the
 * knife and paid repairs. The pointer shared through self_ is set to null at unload and in the
 * destructor, so anything still holding it sees no player.
 */
#include "actors/Player.hpp"

#include "actors/Bullet.hpp"
#include "actors/Door.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "core/Camera.hpp"
#include "core/Gamepad.hpp"
#include "core/Gettext.hpp"
#include "core/Input.hpp"
#include "core/Letterbox.hpp"
#include "core/MathUtil.hpp"
#include "game/data/LevelRules.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "objects/Scene.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

// Points to the last player loaded; it is cleared when that same player unloads.
Player* Player::currentPlayer = nullptr;
// Static, so it is shared by every player: it grows while the right button is held (see
// followWithCamera).
float Player::lookAheadFactor = 0.9f;

namespace
{
constexpr float PLAYER_RADIUS = 25.0f;
constexpr float CAMERA_FOLLOW = 0.3f;
constexpr float LOOK_AHEAD_MIN = 0.9f;
constexpr float LOOK_AHEAD_MAX = 2.0f;
/// Screen units from the picture's centre where the right stick puts the point the camera leads towards, as
/// the cursor would lie: a little over half the way to the top and bottom edges.
constexpr float STICK_AIM_REACH = 200.0f;

/// Facing of a sprite drawn pointing up, for a direction (y down); straight down for none.
float rotationTowards(float dx, float dy)
{
    // A zero direction, such as a centred stick, faces straight down.
    if (dx == 0.0f && dy == 0.0f)
        return 180.0f;
    // Not headingDegrees: the player's turn rounds the radians to float first, and recorded runs depend on
    // that rounding.
    const float radians = static_cast<float>(std::atan(static_cast<double>(dx) / static_cast<double>(dy)));
    float rotation = static_cast<float>(radians * DEGREES_PER_RADIAN);
    // atan covers only half a turn, so the other half adds 180. Straight right (dx 1, dy 0) gives
    // 90 plus 180 = 270, and facing(270) is (1, 0); straight up (dx 0, dy -1) stays at 0.
    if (dy >= 0.0f)
        rotation += 180.0f;
    return rotation;
}

bool reloadHeld(const Input& input)
{
    return input.isKeyDown(sf::Keyboard::R) || input.isJoystickButtonDown(Gamepad::BUTTON_Y);
}

bool actHeld(const Input& input)
{
    return input.isKeyDown(sf::Keyboard::F) || input.isJoystickButtonDown(Gamepad::BUTTON_X);
}

bool actPressed(const Input& input)
{
    return input.wasKeyPressed(sf::Keyboard::F) || input.wasJoystickButtonPressed(Gamepad::BUTTON_X);
}

bool switchPressed(const Input& input)
{
    return input.wasKeyPressed(sf::Keyboard::Q) || input.wasWheelTurned() ||
           input.wasJoystickButtonPressed(Gamepad::BUTTON_LB);
}

bool knifePressed(const Input& input)
{
    return input.wasKeyPressed(sf::Keyboard::V) || input.wasJoystickButtonPressed(Gamepad::BUTTON_B);
}

/// The way a sprite drawn pointing up faces at this rotation, as bullets leave it.
sf::Vector2f facing(float rotation)
{
    // Rotation 0 faces (0, -1), which is up on the y-down screen; rotation 90 faces (-1, 0).
    const double radians = static_cast<double>(rotation) * 3.14159265358979 / 180.0;
    return {static_cast<float>(-std::sin(radians)), static_cast<float>(-std::cos(radians))};
}

bool fireHeld(const Input& input)
{
    return input.isMouseButtonDown(sf::Mouse::Left) || input.isJoystickButtonDown(Gamepad::BUTTON_RB) ||
           input.getJoystickAxis(Gamepad::RIGHT_TRIGGER) > Gamepad::AXIS_PUSHED;
}

bool firePressed(const Input& input)
{
    return input.wasMouseButtonPressed(sf::Mouse::Left) ||
           input.wasJoystickButtonPressed(Gamepad::BUTTON_RB) ||
           input.wasJoystickAxisPushed(Gamepad::RIGHT_TRIGGER);
}
} // namespace

// Starts with a copy of the registry's START_WEAPON. self_ holds a shared pointer to this player,
// which is nulled when the player goes.
Player::Player()
    : weapon_(WeaponRegistry::instance()->getWeapon(START_WEAPON)), self_(std::make_shared<Player*>(this))
{
}

Player::~Player()
{
    *self_ = nullptr;
}

void Player::load()
{
    setName("player");
    setImage(PLAYER_IMAGE);
    setCentred(true);
    interactionCooldown_.setDuration(INTERACTION_COOLDOWN);
    knifeCooldown_.setDuration(KNIFE_COOLDOWN);

    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.linearDamping = tunedDamping(10.0f);
    definition.fixedRotation = true;
    createBody(definition);
    FixtureDef fixture = FixtureDef::solid(CATEGORY_PLAYER, MASK_ALL_BUT_BULLETS);
    fixture.density = 1.0f;
    createFixture(circleShape(PLAYER_RADIUS), fixture);

    // Whichever player loads last becomes currentPlayer.
    currentPlayer = this;
    raise(PlayerJoined{slot_});
}

void Player::unload()
{
    if (currentPlayer == this)
        currentPlayer = nullptr;
    *self_ = nullptr;
}

void Player::tick()
{
    // Aim comes before fire, so bullets leave along this frame's rotation. The fire timer steps
    // after firing, and soundReload runs after stepReload, so a reload that ends this frame is
    // heard this frame.
    aim();
    if (LevelRules::isFull())
        useFullRulesKeys();
    if (reloadHeld(*Input::instance()))
        weapon_.reload();
    walk();
    fire();

    const auto shade = static_cast<sf::Uint8>(healthShade(health_, maxHealth_));
    getSprite()->setColor(sf::Color(255, shade, shade, 255));

    // The tint is taken from this frame's health before healing, and healing is capped at
    // maxHealth_.
    health_ += HEALTH_REGEN_PER_FRAME;
    if (health_ > maxHealth_)
        health_ = maxHealth_;

    weapon_.stepFireTimer();
    if (weapon_.isReloading())
        weapon_.stepReload();
    soundReload();
    interactionCooldown_.update(TIMER_STEP);
    knifeCooldown_.update(TIMER_STEP);
    followWithCamera();
    raise(PlayerHears{slot_, getPosition()});
}

void Player::useFullRulesKeys()
{
    const Input& input = *Input::instance();
    if (switchPressed(input))
        switchWeapon();
    if (knifePressed(input))
        stab();
}

void Player::switchWeapon()
{
    if (!hasSpare_)
        return;
    // The weapon being put away stops reloading. reloadHeard_ then takes the new weapon's state,
    // so the swap alone is not heard as a reload starting or ending.
    weapon_.cancelReload();
    std::swap(weapon_, spare_);
    reloadHeard_ = weapon_.isReloading();
    raise(WeaponSwitched{slot_, getPosition()});
}

bool Player::stab()
{
    // A swing made during the cooldown does nothing and returns false. A swing that hits nothing
    // still uses up the cooldown and is still heard.
    if (!knifeCooldown_.isExpired())
        return false;
    knifeCooldown_.reset();
    const sf::Vector2f position = getPosition();
    const sf::Vector2f ahead = facing(getRotation());
    // For example, a half arc of 45 degrees gives about 0.707, so a zombie 45 degrees off the
    // facing is still in reach.
    const float minimumCosine = std::cos(KNIFE_HALF_ARC_DEGREES * RADIANS_PER_DEGREE);
    Zombie* target = nullptr;
    float nearest = KNIFE_REACH;
    Scene* scene = getScene();
    // In the scene's order, so that the same frame always picks the same zombie.
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
    {
        Object* object = scene->getObject(i);
        if (object->getType() != OBJECT_TYPE_ZOMBIE || object->isDead())
            continue;
        const sf::Vector2f offset = object->getPosition() - position;
        const float distance = std::hypot(offset.x, offset.y);
        // One standing on the player's very spot is struck whichever way the player faces.
        const bool inArc =
            distance == 0.0f || (offset.x * ahead.x + offset.y * ahead.y) / distance >= minimumCosine;
        // Because the test is <=, among zombies at the same distance the one later in scene order
        // is struck.
        if (distance <= nearest && inArc)
        {
            nearest = distance;
            target = static_cast<Zombie*>(object);
        }
    }
    raise(KnifeSwung{slot_, position});
    if (target)
        target->hurt(KNIFE_DAMAGE, this, ahead);
    return true;
}

void Player::soundReload()
{
    // Reloads also start from purchases and the last shot, so the change is watched rather than the causes.
    const bool reloading = weapon_.isReloading();
    // Only changes of state are announced: one ReloadStarted when a reload begins and one
    // ReloadFinished when it ends, however long the reload key is held.
    if (reloading && !reloadHeard_)
        raise(ReloadStarted{slot_, getPosition()});
    else if (!reloading && reloadHeard_)
        raise(ReloadFinished{slot_, getPosition()});
    reloadHeard_ = reloading;
}

void Player::aim()
{
    const Input* input = Input::instance();
    // The stick's direction is used as it is; the mouse is measured from the player's world
    // position.
    if (input->getAimDevice() == AimDevice::Gamepad)
    {
        const sf::Vector2f stick = input->getStickAim();
        setRotation(rotationTowards(stick.x, stick.y));
        return;
    }
    const sf::Vector2f position = getPosition();
    const sf::Vector2f mouse = input->getMouseWorldPosition();
    setRotation(rotationTowards(mouse.x - position.x, mouse.y - position.y));
}

void Player::walk()
{
    Input* input = Input::instance();
    float vy =
        (input->isKeyDown(sf::Keyboard::S) ? 1.0f : 0.0f) - (input->isKeyDown(sf::Keyboard::W) ? 1.0f : 0.0f);
    float vx =
        (input->isKeyDown(sf::Keyboard::D) ? 1.0f : 0.0f) - (input->isKeyDown(sf::Keyboard::A) ? 1.0f : 0.0f);
    const float length = std::sqrt(vx * vx + vy * vy);
    // Opposing keys cancel to length 0 and hand control to the stick. A diagonal such as W with D
    // becomes (0.707, -0.707), as fast as a single key.
    if (length >= FLT_EPSILON)
    {
        vx /= length;
        vy /= length;
    }
    else
    {
        // The keys win when both are used; the stick's push (0 to 1) scales the force, full push as a key.
        const sf::Vector2f stick =
            Gamepad::stick(input->getJoystickAxis(Gamepad::LEFT_X), input->getJoystickAxis(Gamepad::LEFT_Y));
        vx = stick.x;
        vy = stick.y;
    }
    // Only a dynamic body is pushed, and the force acts at its centre so the body does not turn.
    if (body_->GetType() == b2_dynamicBody)
    {
        body_->SetAwake(true);
        body_->ApplyForce(b2Vec2(MOVE_FORCE * vx, MOVE_FORCE * vy), body_->GetPosition(), true);
    }
}

void Player::fire()
{
    const Input& input = *Input::instance();
    // The click of an empty gun comes once per press, whatever the firing mode.
    if (firePressed(input) && weapon_.clip <= 0 && !weapon_.isReloading())
        raise(DryFired{slot_, getPosition()});
    // Full auto fires on every frame the trigger is held, as far as canFire allows; semi-auto
    // fires only on a fresh press.
    if (weapon_.firingMode == FULL_AUTO && fireHeld(input))
        shoot();
    else if (weapon_.firingMode == SEMI_AUTO && firePressed(input))
        shoot();
}

void Player::shoot()
{
    if (!weapon_.canFire())
        return;
    // Owner, heading and spawn point are set before the bullet is added, because its load builds
    // the body from the heading and the spawn point.
    auto bullet = std::make_unique<Bullet>(weapon_.fire());
    bullet->setOwner(handle());
    bullet->setHeading(getRotation());
    const sf::Vector2f position = getPosition();
    bullet->setSpawnPosition(position.x, position.y);
    const Bullet* shot = getScene()->addObject(std::move(bullet));
    raise(ShotFired{slot_, shot, position, getRotation(), shot->getVelocity(), shot->damage,
                    shot->spreadAngle, weapon_.fireSound});
}

void Player::followWithCamera()
{
    const Input* input = Input::instance();
    // The stick leads the camera as a cursor at that place on the screen would.
    sf::Vector2f screen =
        input->getAimDevice() == AimDevice::Gamepad
            ? sf::Vector2f(SCREEN_WIDTH / 2.0f, SCREEN_HEIGHT / 2.0f) + input->getStickAim() * STICK_AIM_REACH
            : input->getMouseScreenPosition();
    // Screen points left of or above the window count as its edge.
    screen.x = std::max(screen.x, 0.0f);
    screen.y = std::max(screen.y, 0.0f);
    Camera* camera = Camera::instance();
    const sf::Vector2f half = camera->getHalfSize();
    // Holding the right button adds 0.1 per frame, going from 0.9 to the 2.0 limit in eleven
    // frames. Letting go snaps the factor back to 0.9.
    if (input->isMouseButtonDown(sf::Mouse::Right))
        lookAheadFactor = static_cast<float>(static_cast<double>(lookAheadFactor) + 0.1);
    else
        lookAheadFactor = LOOK_AHEAD_MIN;
    lookAheadFactor = clamp(lookAheadFactor, LOOK_AHEAD_MIN, LOOK_AHEAD_MAX);
    const sf::Vector2f position = getPosition();
    // The target is the player's position plus the cursor's offset from the view's half size,
    // scaled by the factor. For example, factor 0.9 with the cursor 100 units right of that point
    // leads the camera 90 ahead.
    camera->moveTowards(position.x + lookAheadFactor * (screen.x - half.x),
                        position.y + lookAheadFactor * (screen.y - half.y), CAMERA_FOLLOW);
}

void Player::damage(float amount)
{
    health_ -= amount;
    // Read before setDead, so PlayerHurt and PlayerDied can tell the first death apart from blows
    // to a player who is already dead.
    const bool wasDead = isDead();
    raise(PlayerHurt{slot_, getPosition(), amount, health_ / maxHealth_, wasDead});
    if (health_ <= 0.0f)
    {
        raise(PlayerDied{slot_, getPosition(), wasDead});
        setDead(true);
    }
}

void Player::addPoints(std::int32_t value)
{
    // pointsEarned_ counts gains only; spending and negative awards leave it unchanged.
    if (value > 0)
        pointsEarned_ += value;
    // Saturate rather than wrap: absurd point values in the data must not turn into debts.
    const std::int64_t total = static_cast<std::int64_t>(points_) + value;
    // For example, 2,000,000,000 points plus 500,000,000 stays at 2,147,483,647.
    points_ = static_cast<std::int32_t>(
        std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(INT32_MAX, total)));
}

void Player::onContact(Object* other, b2Fixture* otherFixture, b2Contact* contact)
{
    // Use is triggered only by the other object's sensor fixture while it is touching, such as the
    // reach sensor a door adds around its body.
    if (!otherFixture->IsSensor() || !contact->IsTouching())
        return;
    switch (other->getType())
    {
    case OBJECT_TYPE_WINDOW:
        useWindow(static_cast<Window*>(other));
        break;
    case OBJECT_TYPE_DOOR:
        useDoor(static_cast<Door*>(other));
        break;
    case OBJECT_TYPE_WEAPON_PICKUP:
        usePickup(static_cast<WeaponPickup*>(other));
        break;
    default:
        break;
    }
}

void Player::useWindow(Window* window)
{
    // The prompt shows only while repair is needed, but F still calls repair each time the
    // cooldown runs out.
    if (window->needsRepair())
        showPrompt(composePrompt(_("Press F to repair window"), {}));
    if (actHeld(*Input::instance()) && interactionCooldown_.isExpired())
    {
        interactionCooldown_.reset();
        // Points are earned only under full rules, and only for a window that needed the work.
        if (window->needsRepair() && LevelRules::isFull())
            payForRepair();
        window->repair(REPAIR_AMOUNT, slot_);
    }
}

void Player::payForRepair()
{
    // Earnings are capped per round. Say each repair is worth 10 and the round cap is 100: with 95
    // already earned, the next repair earns 5, and once at the cap repairs earn nothing.
    const std::int32_t paid = std::min(REPAIR_POINTS, REPAIR_POINTS_PER_ROUND - repairPointsThisRound_);
    if (paid <= 0)
        return;
    repairPointsThisRound_ += paid;
    addPoints(paid);
}

void Player::useDoor(Door* door)
{
    showPrompt(composePrompt(_("Press F to open door [Cost: %s]"), {std::to_string(door->getCost())}));
    const Input& input = *Input::instance();
    // Held rather than pressed, so standing at a door with F down buys it as soon as the points
    // are enough. A refusal comes only on a press, so there is one per press.
    if (actHeld(input) && points_ >= door->getCost())
    {
        door->setDead(true);
        points_ -= door->getCost();
        raise(DoorOpened{slot_, door->getPosition(), door->getCost()});
    }
    else if (actPressed(input) && points_ < door->getCost())
    {
        raise(Refused{slot_, getPosition()});
    }
}

void Player::usePickup(WeaponPickup* pickup)
{
    const WeaponInfo& info = pickup->getWeapon();
    // A pickup for a carried weapon, in hand or spare, sells ammo at ammoCost; any other pickup
    // sells the weapon itself at cost.
    if (info.name == weapon_.name || (hasSpare_ && info.name == spare_.name))
        showPrompt(composePrompt(_("Press F to buy more ammo for %s [Cost: %s]"),
                                 {info.name, std::to_string(info.ammoCost)}));
    else
        showPrompt(
            composePrompt(_("Press F to buy %s [Cost: %s]"), {info.name, std::to_string(info.cost)}));
    if (actPressed(*Input::instance()))
        buyFromPickup(info);
}

void Player::buyFromPickup(const WeaponInfo& info)
{
    if (info.name == weapon_.name)
        buyAmmo(weapon_, info);
    else if (hasSpare_ && info.name == spare_.name)
        buyAmmo(spare_, info);
    else
        buyWeapon(info);
    // A gun that is bought or refilled with an empty clip starts reloading at once.
    if (weapon_.clip == 0)
        weapon_.reload();
}

void Player::buyAmmo(WeaponInfo& carried, const WeaponInfo& info)
{
    // A full reserve buys nothing and says nothing: the points are not what is missing.
    if (carried.reserve >= carried.maxReserveBullets)
        return;
    if (points_ < info.ammoCost)
    {
        raise(Refused{slot_, getPosition()});
        return;
    }
    points_ -= info.ammoCost;
    carried.addAmmo(info.reserve);
    raise(Bought{slot_, Bought::What::AMMO, getPosition(), info.ammoCost});
}

void Player::buyWeapon(const WeaponInfo& info)
{
    if (points_ < info.cost)
    {
        raise(Refused{slot_, getPosition()});
        return;
    }
    points_ -= info.cost;
    // Full rules carry two: the first weapon bought besides the start weapon joins it, a third replaces the
    // one in hand.
    if (LevelRules::isFull() && !hasSpare_)
    {
        weapon_.cancelReload();
        // The weapon in hand, ammo and all, becomes the spare; otherwise the line after replaces
        // it and it is lost.
        spare_ = weapon_;
        hasSpare_ = true;
    }
    weapon_ = info;
    // The bought weapon's reload is its own: the old one's end is not heard.
    reloadHeard_ = weapon_.isReloading();
    raise(Bought{slot_, Bought::What::WEAPON, getPosition(), info.cost});
}

const std::string& Player::composePrompt(std::string_view pattern,
                                         std::initializer_list<std::string_view> values)
{
    prompt_.clear();
    // Each %s takes the next value in order: "Cost: %s" with {"1000"} gives "Cost: 1000". A %s
    // that comes after the last value stays as written.
    auto value = values.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at)
    {
        if (pattern.compare(at, 2, "%s") == 0 && value != values.end())
        {
            prompt_.append(*value++);
            ++at;
        }
        else
            prompt_.push_back(pattern[at]);
    }
    // The reference points into prompt_, which the next call rewrites.
    return prompt_;
}

void Player::showPrompt(const std::string& text)
{
    raise(MessagePosted{slot_, text});
}

void Player::raise(const GameEvent& event) const
{
    // getScene() is dereferenced here, so the player must be in a scene whenever an event is
    // raised.
    getScene()->events().raise(event);
}
