/*
 * Drives one zombie each tick: it replans a path to the current player on a timer, pushes toward
 * the path's third point, turns to face its motion or its target, and groans at random. Contacts
 * handle bullets, which hurt it and credit the shooter, as well as windows and the player. Each of
 * the last two is struck on its own one-second timer. Zombie memory comes from a Recycler, and
 * path vectors pass from destroyed zombies to new ones through a shared spare list.
 */
#include "actors/Zombie.hpp"
#include "game/data/DifficultyScale.hpp"

#include "actors/Bullet.hpp"
#include "actors/Player.hpp"
#include "actors/Window.hpp"
#include "core/MathUtil.hpp"
#include "core/Random.hpp"
#include "core/Recycler.hpp"
#include "game/nav/LevelGraph.hpp"
#include "objects/Scene.hpp"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float ZOMBIE_RADIUS = 25.0f;
constexpr float ATTACK_INTERVAL = 1.0f;
constexpr float REPLAN_NEAR = 0.3f;
constexpr float REPLAN_FAR = 1.0f;
constexpr int NEAR_DISTANCE = 800;
constexpr int WAYPOINT_REACHED = 10;
constexpr float FACING_THRESHOLD = 0.2f;
// Seconds between a zombie's groans, drawn anew each time so a crowd does not moan in step.
constexpr float FIRST_GROAN_MIN = 0.5f;
constexpr float GROAN_MIN = 2.5f;
constexpr float GROAN_MAX = 7.0f;
/// Red and green left in a zombie's picture at no health. Blue is kept whole, so a wounded zombie turns
/// purple: a red tint vanished on the red carpets and brick floors.
constexpr int HURT_RED_LEFT = 150;
constexpr int HURT_GREEN_LEFT = 40;

/// Manhattan distance in whole pixels, each difference truncated first.
long long manhattan(sf::Vector2f a, sf::Vector2f b)
{
    // Each difference is clamped to ±1e15 before the cast so that a huge value cannot overflow.
    // For example, (10.9, -3.2) against (0, 0) gives 10 + 3 = 13.
    auto whole = [](float v) { return std::llabs(static_cast<long long>(clamp(v, -1e15f, 1e15f))); };
    return whole(a.x - b.x) + whole(a.y - b.y);
}

/// Path storage of zombies gone, handed to the next ones; never destroyed, as zombies may outlive it.
std::vector<std::vector<sf::Vector2f>>& sparePaths()
{
    static auto* spare = new std::vector<std::vector<sf::Vector2f>>();
    return *spare;
}
} // namespace

Zombie::Zombie()
{
    std::vector<std::vector<sf::Vector2f>>& spare = sparePaths();
    if (spare.empty())
    {
        path_.reserve(64);
        return;
    }
    path_ = std::move(spare.back());
    spare.pop_back();
}

Zombie::~Zombie()
{
    std::vector<std::vector<sf::Vector2f>>& spare = sparePaths();
    // Once the spare list holds MAX_KEPT paths, this path is freed with the zombie. Otherwise it
    // is emptied and kept with its capacity for the next zombie.
    if (spare.size() >= Recycler<Zombie>::MAX_KEPT)
        return;
    path_.clear();
    spare.push_back(std::move(path_));
}

void* Zombie::operator new(std::size_t size)
{
    // Memory is taken from and returned to Recycler<Zombie> rather than the global heap.
    return Recycler<Zombie>::take(size);
}

void Zombie::operator delete(void* block, std::size_t size)
{
    Recycler<Zombie>::give(block, size);
}

void Zombie::scaleStrength(float multiplier)
{
    // All three scale together, so the health fraction and the tint stay the same. For example, 60
    // of 100 at 1.5 becomes 90 of 150.
    health_ *= multiplier;
    maxHealth_ *= multiplier;
    speed_ *= multiplier;
}

void Zombie::load()
{
    setCentred(true);
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    // Damping works against the constant steering force, so the zombie settles at a steady speed.
    definition.linearDamping = tunedDamping(10.0f);
    definition.fixedRotation = true;
    createBody(definition);
    FixtureDef fixture = FixtureDef::solid(CATEGORY_ZOMBIE, MASK_ALL);
    fixture.density = 1.0f;
    createFixture(circleShape(ZOMBIE_RADIUS), fixture);
    // Both attack timers start full, so a new zombie cannot strike during its first second.
    windowAttackTimer_.start(ATTACK_INTERVAL);
    playerAttackTimer_.start(ATTACK_INTERVAL);
    replanTimer_.setDuration(REPLAN_FAR);
    groanTimer_.start(soundRandom().uniformFloat(FIRST_GROAN_MIN, GROAN_MAX));
}

std::unique_ptr<Zombie> Zombie::fromDefinition(const ZombieInfo& kind)
{
    auto zombie = std::make_unique<Zombie>();
    zombie->setKindName(kind.name);
    const DifficultyScale scale = DifficultyScale::inPlay();
    zombie->setHealth(kind.health * scale.zombieHealth);
    zombie->setMaxHealth(kind.health * scale.zombieHealth);
    zombie->setSpeed(kind.speed * scale.zombieSpeed);
    zombie->setPlayerDamage(ZOMBIE_PLAYER_DAMAGE * scale.zombieDamage);
    zombie->setPointsForKill(kind.pointsForKill);
    zombie->setPointsForHit(kind.pointsForHit);
    zombie->setImage(kind.image);
    zombie->setGroanSound(kind.groanSound);
    return zombie;
}

sf::Color Zombie::hurtTint(int shade)
{
    // Each channel runs linearly from its hurt value at shade 0 to 255 at shade 255. At shade 128,
    // red is 150 + 105*128/255 = 202 and green is 40 + 215*128/255 = 147, using integer division.
    const int red = HURT_RED_LEFT + (255 - HURT_RED_LEFT) * shade / 255;
    const int green = HURT_GREEN_LEFT + (255 - HURT_GREEN_LEFT) * shade / 255;
    return sf::Color(static_cast<sf::Uint8>(red), static_cast<sf::Uint8>(green), 255, 255);
}

void Zombie::tick()
{
    playerAttackTimer_.update(TIMER_STEP);
    if (sf::Sprite* sprite = getSprite())
    {
        sprite->setColor(hurtTint(healthShade(health_, maxHealth_)));
    }
    replan();
    steer();
    face();
    groan();
}

void Zombie::groan()
{
    groanTimer_.update(TIMER_STEP);
    if (!groanTimer_.isExpired())
        return;
    getScene()->events().raise(ZombieGroaned{getPosition(), groanSound_});
    groanTimer_.start(soundRandom().uniformFloat(GROAN_MIN, GROAN_MAX));
}

void Zombie::replan()
{
    replanTimer_.update(TIMER_STEP);
    if (!replanTimer_.isExpired())
        return;
    // With no player the timer is not restarted, so a replan is tried again on every tick.
    const Player* player = Player::currentPlayer;
    if (!player)
        return;
    const sf::Vector2f own = getPosition();
    const sf::Vector2f goal = player->getPosition();
    path_.clear();
    float cost = 0.0f;
    LevelGraph::instance()->findPath(own.x, own.y, goal.x, goal.y, path_, cost);
    // Within 800 Manhattan pixels the path is refreshed every 0.3 seconds; farther away, every
    // second.
    replanTimer_.start(manhattan(own, goal) < NEAR_DISTANCE ? REPLAN_NEAR : REPLAN_FAR);
}

void Zombie::steer()
{
    const sf::Vector2f own = getPosition();
    // Index 2 is the steering target. With fewer than three points the target is the zombie's own
    // position, which yields zero force.
    target_ = path_.size() < 3 ? own : path_[2];
    if (manhattan(own, target_) < WAYPOINT_REACHED)
    {
        if (path_.size() < 3)
        {
            target_ = own;
        }
        else
        {
            // Reaching the target drops the front point, which shifts the next point into index 2.
            path_.erase(path_.begin());
            if (path_.size() >= 3)
                target_ = path_[2];
        }
    }
    float dx = target_.x - own.x;
    float dy = target_.y - own.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length >= FLT_EPSILON)
    {
        dx /= length;
        dy /= length;
    }
    // Force is applied only to a dynamic body, and the body is woken first so that a resting
    // zombie moves.
    if (body_->GetType() == b2_dynamicBody)
    {
        body_->SetAwake(true);
        body_->ApplyForce(b2Vec2(speed_ * dx, speed_ * dy), body_->GetPosition(), true);
    }
}

void Zombie::face()
{
    const b2Vec2 velocity = body_->GetLinearVelocity();
    float dx = velocity.x;
    float dy = velocity.y;
    // The comparison uses squared speed. Below the threshold the zombie faces its target instead
    // of its motion, and a zero direction leaves the rotation unchanged.
    if (velocity.LengthSquared() < FACING_THRESHOLD && Player::currentPlayer)
    {
        const sf::Vector2f own = getPosition();
        dx = target_.x - own.x;
        dy = target_.y - own.y;
    }
    if (dx == 0.0f && dy == 0.0f)
        return;
    setRotation(headingDegrees(dx, dy));
}

void Zombie::hurt(float damage, Player* attacker, sf::Vector2f push)
{
    // Carried in ZombieHit so listeners can tell a blow on a corpse from a live hit.
    const bool wasDead = isDead();
    health_ -= damage;
    std::int32_t points = pointsForHit_;
    // Two bullets in one step may both finish the zombie off; it dies once.
    const bool killed = health_ <= 0.0f && !isDead();
    if (health_ <= 0.0f)
    {
        setDead(true);
        points = pointsForKill_;
    }
    if (attacker)
    {
        attacker->addPoints(points);
        if (killed)
            attacker->countKill();
    }
    const PlayerSlot by = attacker ? attacker->getSlot() : 0;
    if (killed)
        getScene()->events().raise(ZombieKilled{by, this, getPosition(), push});
    else
        getScene()->events().raise(ZombieHit{by, this, getPosition(), push, wasDead});
}

void Zombie::onContact(Object* other, b2Fixture*, b2Contact* contact)
{
    const bool touching = contact->IsTouching();
    if (other->getType() == OBJECT_TYPE_BULLET && touching && !other->isDead())
    {
        auto* bullet = static_cast<Bullet*>(other);
        // The shooter may already have left the scene; the zombie is hurt all the same.
        hurt(bullet->damage, bullet->getOwner(), bullet->getVelocity());
        // Marked dead right away so that a second zombie touching it in the same step ignores it.
        bullet->setDead(true);
    }
    if (other->getType() == OBJECT_TYPE_WINDOW && touching)
    {
        windowAttackTimer_.update(TIMER_STEP);
        if (windowAttackTimer_.isExpired())
        {
            windowAttackTimer_.reset();
            static_cast<Window*>(other)->damage(ZOMBIE_WINDOW_DAMAGE, getPosition());
        }
    }
    // This timer advances in tick, so here it is only checked. Each strike raises ZombieStruck
    // before the damage is dealt.
    if (other->getType() == OBJECT_TYPE_PLAYER && touching && playerAttackTimer_.isExpired())
    {
        playerAttackTimer_.reset();
        auto* player = static_cast<Player*>(other);
        getScene()->events().raise(ZombieStruck{player->getSlot(), getPosition()});
        player->damage(playerDamage_);
    }
}
