/*
 * Watches a scene after every frame and reports doors opened, windows broken or mended, weapons
 * and ammunition bought, and zombies spawned. afterFrame must be called after each frame. When the
 * scene address changes, it closes the previous game with its tally line and startGame takes a
 * fresh snapshot. seen_ and tally_ hold one game's state and are reset each game. doors_,
 * windows_, weapons_ and spawns_ keep their ids and counts across games, matched by each piece's
 * position in the scene, so coverage lists pieces unused in every game so far. finish writes the
 * last tally.
 */
#include "autoplay/LevelUse.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "objects/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
/// The level's id for the piece, or its kind and number among its kind when the level gave none.
std::string idOf(const Object& object, const char* kind, std::size_t index)
{
    // Example: the third unnamed window becomes "window#3".
    return object.getName().empty() ? std::string(kind) + "#" + std::to_string(index + 1) : object.getName();
}

// Pieces are matched by their type tag and cast statically, in scene order; liveOnly skips objects
// marked dead.
template <class Piece> std::vector<Piece*> piecesOf(const Scene& scene, int type, bool liveOnly)
{
    std::vector<Piece*> pieces;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
    {
        Object* object = scene.getObject(i);
        if (object && object->getType() == type && !(liveOnly && object->isDead()))
            pieces.push_back(static_cast<Piece*>(object));
    }
    return pieces;
}

std::vector<ZombieSpawnPoint*> spawnPointsOf(const Scene& scene)
{
    std::vector<ZombieSpawnPoint*> points;
    for (std::size_t i = 0; i < scene.getObjectCount(); ++i)
        if (auto* point = dynamic_cast<ZombieSpawnPoint*>(scene.getObject(i)))
            points.push_back(point);
    return points;
}

/// Grows the run's list to the game's pieces; a restart on the same level finds the same ones.
void nameAll(std::vector<LevelUse::Piece>& run, const std::vector<const Object*>& pieces, const char* kind)
{
    // Only appends past the current size, so ids and counts from earlier games stay in place.
    for (std::size_t i = run.size(); i < pieces.size(); ++i)
        run.push_back({idOf(*pieces[i], kind, i)});
}

/// The ids of the pieces never used: `first` counts the first use, `second` the other (zero to leave it out).
std::string joined(const std::vector<LevelUse::Piece>& pieces, bool first, bool second)
{
    std::string text;
    for (const LevelUse::Piece& piece : pieces)
        if ((first ? piece.used : 0) + (second ? piece.otherUse : 0) == 0)
            text += (text.empty() ? "" : " ") + piece.id;
    return text.empty() ? "none" : text;
}
} // namespace

std::vector<std::string> LevelUse::afterFrame(const Scene& scene, std::int64_t frame)
{
    std::vector<std::string> lines;
    // Only the address is compared; a tally is written only when a previous game existed.
    if (&scene != scene_)
    {
        if (scene_)
            lines.push_back(tally());
        startGame(scene);
    }
    watchDoors(frame, lines);
    watchWindows(frame, lines);
    watchPlayer(scene, frame, lines);
    watchSpawns();
    return lines;
}

std::vector<std::string> LevelUse::finish()
{
    if (!scene_)
        return {};
    std::vector<std::string> lines{tally()};
    // Clearing the scene makes a second finish return nothing and lets the next afterFrame start a
    // new game without another tally.
    scene_ = nullptr;
    return lines;
}

void LevelUse::startGame(const Scene& scene)
{
    scene_ = &scene;
    // Games are numbered from 1 in the tally lines.
    ++game_;
    tally_ = {};
    seen_ = {};
    // Dead doors are included, so the door list keeps the same length for the whole game.
    for (Door* door : piecesOf<Door>(scene, OBJECT_TYPE_DOOR, false))
        seen_.doors.push_back(door);
    seen_.doorOpen.assign(seen_.doors.size(), false);
    for (Window* window : piecesOf<Window>(scene, OBJECT_TYPE_WINDOW, false))
    {
        seen_.windows.push_back(window);
        // Window health starts at the current value, so the first frame reports no change.
        seen_.windowHealth.push_back(window->getHealth());
    }
    for (WeaponPickup* pickup : piecesOf<WeaponPickup>(scene, OBJECT_TYPE_WEAPON_PICKUP, false))
        seen_.pickups.push_back(pickup);
    for (ZombieSpawnPoint* point : spawnPointsOf(scene))
    {
        seen_.spawns.push_back(point);
        seen_.spawned.push_back(point->getSpawnCount());
    }
    nameAll(doors_, seen_.doors, "door");
    nameAll(windows_, seen_.windows, "window");
    nameAll(weapons_, seen_.pickups, "weapon");
    nameAll(spawns_, seen_.spawns, "spawn");
}

void LevelUse::watchDoors(std::int64_t frame, std::vector<std::string>& lines)
{
    // A bought door is marked dead, then leaves the scene: only its address is compared, never followed.
    std::set<const Object*> closed;
    // A door counts as open once it is no longer among the live doors; doorOpen keeps each door
    // from being reported twice in a game.
    for (const Door* door : piecesOf<Door>(*scene_, OBJECT_TYPE_DOOR, true))
        closed.insert(door);
    for (std::size_t i = 0; i < seen_.doors.size(); ++i)
        if (!seen_.doorOpen[i] && !closed.count(seen_.doors[i]))
        {
            seen_.doorOpen[i] = true;
            ++doors_[i].used;
            ++tally_.doors;
            lines.push_back("open frame " + std::to_string(frame) + " door " + doors_[i].id);
        }
}

void LevelUse::watchWindows(std::int64_t frame, std::vector<std::string>& lines)
{
    // Looked up afresh every frame: nothing kept from an earlier frame is followed.
    const std::vector<Window*> windows = piecesOf<Window>(*scene_, OBJECT_TYPE_WINDOW, false);
    // Windows are matched to the snapshot by position in the scene list.
    for (std::size_t i = 0; i < seen_.windowHealth.size() && i < windows.size(); ++i)
    {
        const Window* window = windows[i];
        const float was = seen_.windowHealth[i];
        const float now = window->getHealth();
        seen_.windowHealth[i] = now;
        // Breaking is reported only when the health before was positive, so a broken window is
        // reported again only after its health has risen.
        if (was > 0.0f && window->isBroken())
        {
            ++windows_[i].used;
            ++tally_.broken;
            lines.push_back("window frame " + std::to_string(frame) + " " + windows_[i].id + " broken");
        }
        else if (now > was && !window->needsRepair())
        {
            ++windows_[i].otherUse;
            ++tally_.mended;
            lines.push_back("window frame " + std::to_string(frame) + " " + windows_[i].id + " mended");
        }
    }
}

void LevelUse::watchPlayer(const Scene& scene, std::int64_t frame, std::vector<std::string>& lines)
{
    const std::vector<Player*> players = piecesOf<Player>(scene, OBJECT_TYPE_PLAYER, true);
    if (players.empty())
    {
        // Clearing hasPlayer keeps a player's reappearance from looking like a purchase.
        seen_.hasPlayer = false;
        return;
    }
    const Player& player = *players.front();
    const WeaponInfo& weapon = player.getWeapon();
    // A changed weapon name is a purchase; the same weapon with a larger reserve is a refill.
    // Example: reserve 40 to 120 with the same name counts as ammunition.
    const bool bought = seen_.hasPlayer && weapon.name != seen_.weapon;
    const bool refilled = seen_.hasPlayer && !bought && weapon.reserve > seen_.reserve;
    if (bought || refilled)
    {
        // The pickup the player bought from: the nearest that offers the weapon.
        const std::vector<WeaponPickup*> pickups = piecesOf<WeaponPickup>(scene, OBJECT_TYPE_WEAPON_PICKUP, false);
        // Here the count of pickups marks "none found yet".
        std::size_t nearest = seen_.pickups.size();
        float nearestDistance = 0.0f;
        for (std::size_t i = 0; i < seen_.pickups.size() && i < pickups.size(); ++i)
        {
            const WeaponPickup* pickup = pickups[i];
            const sf::Vector2f away = pickup->getPosition() - player.getPosition();
            const float distance = std::hypot(away.x, away.y);
            if (pickup->getWeapon().name == weapon.name &&
                (nearest == seen_.pickups.size() || distance < nearestDistance))
            {
                nearest = i;
                nearestDistance = distance;
            }
        }
        // When no pickup offers the new weapon, nothing is recorded, though the snapshot below
        // still updates.
        if (nearest < seen_.pickups.size())
        {
            Piece& piece = weapons_[nearest];
            const std::string what = bought ? "weapon " : "ammo ";
            lines.push_back("buy frame " + std::to_string(frame) + " " + what + piece.id + " " + weapon.name);
            if (bought)
            {
                ++piece.used;
                ++tally_.weapons;
            }
            else
            {
                ++piece.otherUse;
                ++tally_.ammo;
            }
        }
    }
    seen_.hasPlayer = true;
    seen_.weapon = weapon.name;
    seen_.reserve = weapon.reserve;
}

void LevelUse::watchSpawns()
{
    const std::vector<ZombieSpawnPoint*> points = spawnPointsOf(*scene_);
    for (std::size_t i = 0; i < seen_.spawned.size() && i < points.size(); ++i)
    {
        const std::int64_t count = points[i]->getSpawnCount();
        // Fewer than before: a new game in a scene that took the old one's place.
        spawns_[i].used += count >= seen_.spawned[i] ? count - seen_.spawned[i] : count;
        seen_.spawned[i] = count;
    }
}

std::string LevelUse::tally() const
{
    const auto of = [](std::int64_t done, std::size_t all)
    { return std::to_string(done) + "/" + std::to_string(all); };
    // Doors appear as opened/total; the other counts have no total.
    return "game " + std::to_string(game_) + " doors-opened " + of(tally_.doors, seen_.doors.size()) +
           " weapons-bought " + std::to_string(tally_.weapons) + " ammo-bought " +
           std::to_string(tally_.ammo) + " windows-broken " + std::to_string(tally_.broken) +
           " windows-mended " + std::to_string(tally_.mended);
}

std::vector<std::string> LevelUse::coverage() const
{
    // A wall weapon of the weapon carried sells its ammunition: that is using it too.
    return {"coverage doors never opened: " + joined(doors_, true, false),
            "coverage weapons never bought: " + joined(weapons_, true, true),
            "coverage windows never broken: " + joined(windows_, true, false),
            "coverage windows never mended: " + joined(windows_, false, true),
            "coverage spawns never used: " + joined(spawns_, true, false)};
}
