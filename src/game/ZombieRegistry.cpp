/*
 * Reads zombie kinds from an XML file into a table keyed by name, and builds new Zombie objects
 * from those entries. loadFile must run before createZombie can find a kind. Each zombie element
 * becomes one entry, and a later element with the same name replaces the earlier one.
 */
#include "game/ZombieRegistry.hpp"

#include "actors/Zombie.hpp"
#include "core/Exception.hpp"
#include "game/XmlText.hpp"

#include <cmath>
#include <cstdlib>

void ZombieRegistry::loadFile(const std::string& path)
{
    pugi::xml_document document;
    // A file that fails to load throws. A file without a zombies root loads no kinds, since the
    // loop then finds no children.
    if (!document.load_file(path.c_str()))
        throw Exception("Could not load zombie data: " + path);
    const pugi::xml_node root = document.child("zombies");
    for (pugi::xml_node node = root.child("zombie"); node; node = node.next_sibling("zombie"))
    {
        ZombieInfo info;
        info.name = childText(node, "name");
        // atof reads a missing or non-numeric value as 0, so only infinite or NaN values are
        // refused below.
        info.health = static_cast<float>(std::atof(childText(node, "health").c_str()));
        info.speed = static_cast<float>(std::atof(childText(node, "speed").c_str()));
        info.pointsForKill = readInteger(childText(node, "pointsForKill"));
        info.pointsForHit = readInteger(childText(node, "pointsForHit"));
        info.image = childText(node, "image");
        // A non-finite force or health would reach the physics world.
        if (!std::isfinite(info.health) || !std::isfinite(info.speed))
            throw Exception("Could not load zombie data: " + path);
        // Entries stored before a later element throws stay in the table.
        zombies_[info.name] = info;
    }
}

std::unique_ptr<Zombie> ZombieRegistry::createZombie(const std::string& name) const
{
    auto found = zombies_.find(name);
    if (found == zombies_.end())
        throw Exception("Could not load zombie: " + name);
    const ZombieInfo& info = found->second;
    auto zombie = std::make_unique<Zombie>();
    zombie->setKindName(info.name);
    zombie->setHealth(info.health);
    // A new zombie starts at full health.
    zombie->setMaxHealth(info.health);
    zombie->setSpeed(info.speed);
    zombie->setPointsForKill(info.pointsForKill);
    zombie->setPointsForHit(info.pointsForHit);
    zombie->setImage(info.image);
    return zombie;
}
