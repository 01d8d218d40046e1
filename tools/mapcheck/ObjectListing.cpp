/*
 * Turns each object in a loaded level's scene into one text line by testing its dynamic type
 * against the listed kinds in turn. An object of no listed kind yields an empty string and is
 * skipped. The result therefore keeps scene order but can be shorter than the object count. A
 * level without a scene gives an empty list.
 */
#include "mapcheck/ObjectListing.hpp"

#include "actors/Door.hpp"
#include "actors/Floor.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "mapcheck/Format.hpp"
#include "mapcheck/LevelSummary.hpp"
#include "mapcheck/LoadedLevel.hpp"

namespace
{
std::string at(const Object* object)
{
    const sf::Vector2f position = object->getPosition();
    return " x=" + formatNumber(position.x) + " y=" + formatNumber(position.y);
}

std::string sized(float width, float height)
{
    return " w=" + formatNumber(width) + " h=" + formatNumber(height);
}

std::string listed(const Object* object)
{
    // The casts are tried in this fixed order and the first that succeeds decides the line, so a
    // type derived from two listed kinds is listed as the earlier one.
    if (const auto* wall = dynamic_cast<const Wall*>(object))
        return "wall" + at(wall) + sized(wall->getWidth(), wall->getHeight());
    if (const auto* window = dynamic_cast<const Window*>(object))
        return "window" + at(window) + sized(window->getWidth(), window->getHeight());
    if (const auto* door = dynamic_cast<const Door*>(object))
        return "door" + at(door) + sized(door->getWidth(), door->getHeight()) +
               " cost=" + std::to_string(door->getCost());
    if (const auto* floor = dynamic_cast<const Floor*>(object))
        return "floor" + at(floor) + sized(floor->getWidth(), floor->getHeight()) +
               " texture=" + floor->getTexturePath() + " depth=" + std::to_string(floor->getDepth());
    if (dynamic_cast<const Player*>(object))
        return "player" + at(object);
    if (dynamic_cast<const ZombieSpawnPoint*>(object))
        return "zombie_spawn" + at(object);
    if (const auto* pickup = dynamic_cast<const WeaponPickup*>(object))
        return "weapon_pickup" + at(pickup) + " weapon=" + pickup->getWeapon().name;
    if (const auto* controller = dynamic_cast<const ZombieSpawnController*>(object))
    {
        // The round director shows its spawn point count and defined rounds, then each held
        // template numbered from 1, e.g. "round_director spawn_points=3 rounds=2; round 1 = ...;
        // round 2 = ...".
        std::string line = "round_director spawn_points=" + std::to_string(controller->getSpawnPointCount()) +
                           " rounds=" + std::to_string(controller->getDefinedRounds());
        for (std::size_t i = 0; i < controller->getRoundTemplates().size(); ++i)
            line += "; round " + std::to_string(i + 1) + " = " +
                    LevelSummary::describeRound(controller->getRoundTemplates()[i]);
        return line;
    }
    // The empty string marks an object of no listed kind; lines() drops it.
    return "";
}
} // namespace

std::vector<std::string> ObjectListing::lines(const LoadedLevel& level)
{
    std::vector<std::string> result;
    const Scene* scene = level.getScene();
    if (!scene)
        return result;
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
    {
        const std::string line = listed(scene->getObject(i));
        if (!line.empty())
            result.push_back(line);
    }
    return result;
}
