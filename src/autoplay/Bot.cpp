#include "autoplay/Bot.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "autoplay/Sight.hpp"
#include "autoplay/WorldView.hpp"
#include "core/Camera.hpp"
#include "core/Letterbox.hpp"
#include "core/Random.hpp"
#include "objects/PhysicalScene.hpp"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float PI = 3.14159265f;
/// Share of a bullet's range within which the bot opens fire.
constexpr float RANGE_SHARE = 0.9f;
/// Frames between path searches while walking.
constexpr int REPLAN_FRAMES = 8;
/// Close enough to a goal to stop pressing keys.
constexpr float ARRIVED = 6.0f;
/// Frames between checks that walking gets anywhere, and what counts as getting somewhere.
constexpr int STUCK_WINDOW = 30;
constexpr float STUCK_DISTANCE = 12.0f;
constexpr int UNSTICK_FRAMES = 15;
/// Aim points nearer than this to the player lose precision in whole window pixels.
constexpr float MIN_AIM_DISTANCE = 60.0f;
/// Headings tried when dodging, probed in steps up to about a third of a second of running.
constexpr int EVADE_HEADINGS = 16;
constexpr int EVADE_STEPS = 5;
constexpr float EVADE_STEP = 25.0f;
/// The player's top speed in pixels per second (force 8, damping 12, mass of a 25 px disc).
constexpr float PLAYER_SPEED = 340.0f;
/// Zombies farther than this from every point of a heading make it no safer.
constexpr float EVADE_SAFE = 250.0f;
/// Cost of ending a heading close to a window.
constexpr float EVADE_ENTRY_RADIUS = 120.0f;
constexpr float EVADE_ENTRY_PENALTY = 60.0f;
/// Worth of each cell of room around the end of a heading, up to a few, and of heading to the guard point.
constexpr int EVADE_ROOM_CELLS = 6;
constexpr float EVADE_ROOM_WEIGHT = 15.0f;
constexpr float EVADE_GUARD_WEIGHT = 20.0f;
/// Pull of an errand's way while dodging: strong enough to slip past zombies to the ammunition.
constexpr float EVADE_ERRAND_WEIGHT = 100.0f;
/// The bot's hand draws from a stream of its own, numbered apart from any other.
constexpr std::uint32_t HAND_STREAM = 0x6e6f7669u;

float length(sf::Vector2f v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float distance(sf::Vector2f a, sf::Vector2f b)
{
    return length(a - b);
}
sf::Vector2f normalised(sf::Vector2f v)
{
    const float l = length(v);
    return l > 0.0f ? v / l : sf::Vector2f(0.0f, 0.0f);
}
} // namespace

Bot::Bot(BotProfile profile) : profile_(profile) {}

std::vector<sf::Event> Bot::eventsFor(std::int64_t frame)
{
    const WorldView view = WorldView::capture();
    if (!view.scene || !view.player)
    {
        // Dead or between games: hands off everything, so the next game starts clean.
        controls_.releaseAll();
        return controls_.takeEvents();
    }
    if (view.scene != scene_)
        startGame(view);
    // A bought door is marked dead a frame before its cells leave the grid: look again a frame later.
    if (view.doors.size() != doorsSurveyed_ || frame == resurveyFrame_)
    {
        if (view.doors.size() != doorsSurveyed_)
            resurveyFrame_ = frame + 1;
        survey(view);
    }

    player_ = view.player;
    position_ = player_->getPosition();
    const Sight sight(view.scene->getWorld());

    const Zombie* target = chooseTarget(view, sight);
    wanderAim(frame);
    fireAt(target, frame);
    reloadIfWise(view);
    // A slower mind keeps walking the way it chose until its next decision.
    if (profile_.decisionFrames > 1 && frame % profile_.decisionFrames != 0)
    {
        aimAt(target ? aimPointFor(*target) : lastAim_);
        return controls_.takeEvents();
    }

    const Zombie* nearestInside = nullptr;
    float nearest = 1e9f;
    for (const Zombie* zombie : view.zombies)
    {
        const float d = distance(zombie->getPosition(), position_);
        nearest = std::min(nearest, d);
        if (territory_.contains(zombie->getPosition()) &&
            (!nearestInside || d < distance(nearestInside->getPosition(), position_)))
            nearestInside = zombie;
    }
    const bool calm = !nearestInside && nearest > CALM_DISTANCE;

    // Errands that cannot wait (ammunition) still run while dodging: the dodge leans toward them.
    const Errand errand = planner_.choose(view, territory_, !calm);
    sf::Vector2f goal = territory_.getGuardPoint();
    if (errand.kind != Errand::NONE)
        goal = errand.goal;
    else if (!target && nearestInside)
        goal = nearestInside->getPosition();
    const sf::Vector2f way = wayToward(goal, frame);
    if (!evade(view, sight, errand.kind != Errand::NONE ? normalised(way) : toGuardPoint(),
               errand.kind != Errand::NONE ? EVADE_ERRAND_WEIGHT : EVADE_GUARD_WEIGHT))
        steer(way);
    const bool moving = lastSteer_ != sf::Vector2f(0.0f, 0.0f);
    unstick(frame, moving);
    interact(errand);

    // Without a shot, keep the cursor on the zombie most likely to come next.
    if (target)
        aimAt(aimPointFor(*target));
    else if (nearestInside)
        aimAt(nearestInside->getPosition());
    else if (!view.zombies.empty())
        aimAt((*std::min_element(view.zombies.begin(), view.zombies.end(),
                                 [&](const Zombie* a, const Zombie* b) {
                                     return distance(a->getPosition(), position_) <
                                            distance(b->getPosition(), position_);
                                 }))
                  ->getPosition());
    else
        aimAt(lastAim_);
    return controls_.takeEvents();
}

void Bot::startGame(const WorldView& view)
{
    scene_ = view.scene;
    controls_.releaseAll();
    path_.clear();
    pathGoalCell_ = NavGrid::NO_CELL;
    replanFrame_ = 0;
    unstickUntil_ = -1;
    movingFrames_ = 0;
    stuckCheckPosition_ = view.player->getPosition();
    lastAim_ = stuckCheckPosition_ + sf::Vector2f(0.0f, -100.0f);
    survey(view);
    sightedTarget_ = nullptr;
    if (profile_.aimErrorDegrees > 0.0f && !hand_)
        hand_.emplace(randomSeed(), HAND_STREAM);
}

void Bot::survey(const WorldView& view)
{
    std::vector<sf::FloatRect> windows;
    for (const Window* window : view.windows)
        windows.push_back(boundsOf(*window));
    grid_.rebuild(windows);
    territory_.survey(grid_, view);
    doorsSurveyed_ = view.doors.size();
    pathGoalCell_ = NavGrid::NO_CELL;
}

const Zombie* Bot::chooseTarget(const WorldView& view, const Sight& sight) const
{
    const WeaponInfo& weapon = player_->getWeapon();
    const float range = weapon.bulletSpeed * PIXELS_PER_METRE * weapon.bulletLifeTime * RANGE_SHARE;
    std::vector<std::pair<float, const Zombie*>> byDistance;
    for (const Zombie* zombie : view.zombies)
    {
        const float d = distance(zombie->getPosition(), position_);
        if (d <= range)
            byDistance.emplace_back(d, zombie);
    }
    std::sort(byDistance.begin(), byDistance.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [d, zombie] : byDistance)
        if (sight.isClearForBullet(position_, leadOf(*zombie)) &&
            sight.isClear(position_, zombie->getPosition()))
            return zombie;
    return nullptr;
}

sf::Vector2f Bot::leadOf(const Zombie& zombie) const
{
    const float speed = player_->getWeapon().bulletSpeed * PIXELS_PER_METRE;
    const sf::Vector2f at = zombie.getPosition();
    if (speed <= 0.0f)
        return at;
    const sf::Vector2f velocity = zombie.getVelocity();
    sf::Vector2f aim = at;
    for (int i = 0; i < 3; ++i)
        aim = at + velocity * (distance(aim, position_) / speed);
    return aim;
}

sf::Vector2f Bot::aimPointFor(const Zombie& zombie) const
{
    const sf::Vector2f point = profile_.leadsShots ? leadOf(zombie) : zombie.getPosition();
    if (aimErrorRadians_ == 0.0f)
        return point;
    const sf::Vector2f offset = point - position_;
    const float c = std::cos(aimErrorRadians_);
    const float s = std::sin(aimErrorRadians_);
    return position_ + sf::Vector2f(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
}

void Bot::wanderAim(std::int64_t frame)
{
    if (!hand_ || frame < aimErrorUntil_)
        return;
    aimErrorRadians_ = hand_->centred(profile_.aimErrorDegrees) * PI / 180.0f;
    aimErrorUntil_ = frame + profile_.aimErrorFrames;
}

void Bot::fireAt(const Zombie* target, std::int64_t frame)
{
    if (target != sightedTarget_)
    {
        sightedTarget_ = target;
        sightedSince_ = frame;
    }
    // Seeing a zombie is not yet shooting at it.
    if (frame - sightedSince_ < profile_.reactionFrames)
        target = nullptr;
    const WeaponInfo& weapon = player_->getWeapon();
    const bool wanted = target && weapon.canFire();
    if (weapon.firingMode == FULL_AUTO)
    {
        controls_.setButton(sf::Mouse::Left, target && weapon.clip > 0 && !weapon.isReloading());
        return;
    }
    // One shot per press: press on a frame the weapon can fire, release on the next.
    controls_.setButton(sf::Mouse::Left, wanted && !controls_.isButtonDown(sf::Mouse::Left));
}

void Bot::reloadIfWise(const WorldView& view)
{
    const WeaponInfo& weapon = player_->getWeapon();
    // R restarts a reload each frame it is down: tap it once.
    if (controls_.isKeyDown(sf::Keyboard::R) || weapon.isReloading() || weapon.clip >= weapon.clipSize ||
        weapon.reserve < weapon.clipSize)
    {
        controls_.setKey(sf::Keyboard::R, false);
        return;
    }
    bool quiet = true;
    for (const Zombie* zombie : view.zombies)
        quiet = quiet && distance(zombie->getPosition(), position_) > RELOAD_DISTANCE &&
                !territory_.contains(zombie->getPosition());
    // A reload throws away what is left in the clip: only worth it for the last third.
    const bool low = weapon.clip * 3 <= weapon.clipSize;
    controls_.setKey(sf::Keyboard::R, weapon.clip <= 0 || (low && quiet));
}

sf::Vector2f Bot::toGuardPoint() const
{
    return normalised(territory_.getGuardPoint() - position_);
}

bool Bot::evade(const WorldView& view, const Sight& sight, sf::Vector2f pull, float pullWeight)
{
    struct Threat
    {
        sf::Vector2f at;
        sf::Vector2f velocity;
    };
    std::vector<Threat> threats;
    float nearest = 1e9f;
    for (const Zombie* zombie : view.zombies)
    {
        const sf::Vector2f at = zombie->getPosition();
        const float d = distance(at, position_);
        if (d < THREAT_DISTANCE && (territory_.contains(at) || sight.isClear(position_, at)))
        {
            threats.push_back({at, zombie->getVelocity()});
            nearest = std::min(nearest, d);
        }
    }
    if (nearest >= DANGER_DISTANCE)
        return false;
    // Run a few steps down each heading and take the one that stays farthest from every zombie on the
    // way and at the end, with room around it, away from the windows they come through and, all else
    // equal, the way the bot wanted to go: running into a corner or a crowd is how bots die.
    sf::Vector2f best(0.0f, 0.0f);
    float bestScore = -1e9f;
    for (int i = 0; i < EVADE_HEADINGS; ++i)
    {
        const float angle = 2.0f * PI * static_cast<float>(i) / EVADE_HEADINGS;
        const sf::Vector2f heading(std::cos(angle), std::sin(angle));
        int steps = 0;
        float closest = EVADE_SAFE;
        while (steps < EVADE_STEPS)
        {
            const float along = EVADE_STEP * static_cast<float>(steps + 1);
            const sf::Vector2f probe = position_ + heading * along;
            if (territory_.clearanceAt(probe) < 1)
                break;
            const float seconds = along / PLAYER_SPEED;
            for (const Threat& threat : threats)
                closest = std::min(closest, distance(probe, threat.at + threat.velocity * seconds));
            ++steps;
        }
        if (steps < 2)
            continue;
        const sf::Vector2f end = position_ + heading * (EVADE_STEP * static_cast<float>(steps));
        float byWindows = 0.0f;
        for (const sf::Vector2f inlet : territory_.getEntries())
            byWindows += distance(end, inlet) < EVADE_ENTRY_RADIUS ? EVADE_ENTRY_PENALTY : 0.0f;
        const float room = static_cast<float>(std::min(territory_.clearanceAt(end), EVADE_ROOM_CELLS));
        const float score = closest - byWindows + EVADE_ROOM_WEIGHT * room +
                            pullWeight * (heading.x * pull.x + heading.y * pull.y);
        if (score > bestScore)
        {
            bestScore = score;
            best = heading;
        }
    }
    steer(best);
    return true;
}

sf::Vector2f Bot::wayToward(sf::Vector2f goal, std::int64_t frame)
{
    if (distance(goal, position_) <= ARRIVED)
        return {0.0f, 0.0f};
    const int goalCell = grid_.cellAt(goal);
    if (goalCell != pathGoalCell_ || frame >= replanFrame_)
    {
        if (!grid_.findPath(position_, goal, path_))
            path_.clear();
        pathGoalCell_ = goalCell;
        replanFrame_ = frame + REPLAN_FRAMES;
    }
    if (path_.size() <= 1)
        return goal - position_;
    // The waypoint two cells past the path point nearest the player.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < std::min<std::size_t>(path_.size(), 6); ++i)
        if (distance(path_[i], position_) < distance(path_[nearest], position_))
            nearest = i;
    const std::size_t ahead = nearest + 2;
    return (ahead >= path_.size() - 1 ? goal : path_[ahead]) - position_;
}

void Bot::steer(sf::Vector2f direction)
{
    lastSteer_ = direction;
    const float ax = std::fabs(direction.x);
    const float ay = std::fabs(direction.y);
    // Eight headings: a key is held when its axis is within 67.5 degrees of the wanted direction.
    constexpr float TAN_22_5 = 0.41421f;
    const bool horizontal = ax > 0.0f && ax >= TAN_22_5 * ay;
    const bool vertical = ay > 0.0f && ay >= TAN_22_5 * ax;
    controls_.setKey(sf::Keyboard::D, horizontal && direction.x > 0.0f);
    controls_.setKey(sf::Keyboard::A, horizontal && direction.x < 0.0f);
    controls_.setKey(sf::Keyboard::S, vertical && direction.y > 0.0f);
    controls_.setKey(sf::Keyboard::W, vertical && direction.y < 0.0f);
}

void Bot::unstick(std::int64_t frame, bool wantsToMove)
{
    if (frame < unstickUntil_)
    {
        steer(unstickDirection_);
        return;
    }
    movingFrames_ += wantsToMove ? 1 : 0;
    if (frame - stuckCheckFrame_ < STUCK_WINDOW)
        return;
    const bool stuck =
        movingFrames_ == frame - stuckCheckFrame_ && distance(position_, stuckCheckPosition_) < STUCK_DISTANCE;
    stuckCheckFrame_ = frame;
    stuckCheckPosition_ = position_;
    movingFrames_ = 0;
    if (!stuck)
        return;
    // Side-step across the blocked heading, alternating sides, then try again.
    const sf::Vector2f heading = normalised(lastSteer_);
    unstickSide_ = -unstickSide_;
    unstickDirection_ = sf::Vector2f(-heading.y, heading.x) * static_cast<float>(unstickSide_) - heading * 0.5f;
    unstickUntil_ = frame + UNSTICK_FRAMES;
    pathGoalCell_ = NavGrid::NO_CELL;
    steer(unstickDirection_);
}

std::set<const Object*> Bot::touchedSensors() const
{
    std::set<const Object*> touched;
    const b2Body* body = player_->getBody();
    if (!body)
        return touched;
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
    {
        const b2Contact* contact = edge->contact;
        if (!contact->IsTouching())
            continue;
        const b2Fixture* other =
            contact->GetFixtureA()->GetBody() == body ? contact->GetFixtureB() : contact->GetFixtureA();
        if (other->IsSensor())
            touched.insert(PhysicalObject::objectOf(other));
    }
    return touched;
}

void Bot::interact(const Errand& errand)
{
    bool hold = false;
    bool tap = false;
    if (errand.kind != Errand::NONE)
    {
        const std::set<const Object*> touched = touchedSensors();
        bool onTarget = touched.count(errand.target) != 0;
        // F also works on every other door and pickup being touched: never buy by accident.
        for (const Object* object : touched)
            if (object != errand.target &&
                (object->getType() == OBJECT_TYPE_DOOR || object->getType() == OBJECT_TYPE_WEAPON_PICKUP))
                onTarget = false;
        if (onTarget)
        {
            hold = errand.kind == Errand::BUY_DOOR || errand.kind == Errand::REPAIR_WINDOW;
            tap = errand.kind == Errand::BUY_AMMO || errand.kind == Errand::BUY_WEAPON;
        }
    }
    if (tap)
        controls_.setKey(sf::Keyboard::F, !controls_.isKeyDown(sf::Keyboard::F));
    else
        controls_.setKey(sf::Keyboard::F, hold);
}

void Bot::aimAt(sf::Vector2f point)
{
    lastAim_ = point;
    sf::Vector2f offset = point - position_;
    if (length(offset) < MIN_AIM_DISTANCE)
        offset = normalised(offset) * MIN_AIM_DISTANCE;
    if (offset == sf::Vector2f(0.0f, 0.0f))
        offset = {0.0f, -MIN_AIM_DISTANCE};

    // Cursor pixel = (world - view's top-left) * (screen width / view width), as the game reads it back. The
    // bot aims in the game's 800 by 600 screen units: headless they are the pixels, and a window showing a bot
    // takes the cursor in them whatever its size (Input::setCursorInScreenUnits).
    const Camera* camera = Camera::instance();
    const sf::Vector2u window(static_cast<unsigned>(SCREEN_WIDTH), static_cast<unsigned>(SCREEN_HEIGHT));
    const sf::Vector2f size = camera->getSize();
    const sf::Vector2f topLeft = camera->getCenter() - size / 2.0f;
    const float scaleX = static_cast<float>(window.x) / size.x;
    const float scaleY = static_cast<float>(window.y) / size.y;
    auto pixelOf = [&](sf::Vector2f world)
    { return sf::Vector2f((world.x - topLeft.x) * scaleX, (world.y - topLeft.y) * scaleY); };
    auto onScreen = [&](sf::Vector2f pixel)
    {
        return pixel.x >= 0.0f && pixel.y >= 0.0f && pixel.x <= static_cast<float>(window.x - 1) &&
               pixel.y <= static_cast<float>(window.y - 1);
    };
    // The same direction nearer the player when the point is off screen: the cursor cannot leave it.
    sf::Vector2f pixel = pixelOf(position_ + offset);
    while (!onScreen(pixel) && length(offset) > MIN_AIM_DISTANCE)
    {
        offset *= 0.8f;
        pixel = pixelOf(position_ + offset);
    }
    const int x = static_cast<int>(std::lround(std::clamp(pixel.x, 0.0f, static_cast<float>(window.x - 1))));
    const int y = static_cast<int>(std::lround(std::clamp(pixel.y, 0.0f, static_cast<float>(window.y - 1))));
    controls_.setCursor(x, y);
}
