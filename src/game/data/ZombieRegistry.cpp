/*
 * Reads zombie kinds from the zombies XML file into a name-keyed map, one ZombieInfo per <zombie>
 * element, and rejects the file when a health or speed is not finite; reloadFile swaps in a new
 * map only when the whole file reads.
 */
#include "game/data/ZombieRegistry.hpp"

#include "core/DataFolder.hpp"
#include "core/Exception.hpp"
#include "game/data/XmlText.hpp"

#include <cmath>
#include <cstdlib>
#include <utility>

void ZombieRegistry::loadFile(const std::string& path)
{
    const std::string file = DataFolder::instance()->resolve(path);
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        throw Exception("Could not load zombie data: " + file);
    const pugi::xml_node root = document.child("zombies");
    for (pugi::xml_node node = root.child("zombie"); node; node = node.next_sibling("zombie"))
    {
        ZombieInfo info;
        info.name = childText(node, "name");
        info.health = static_cast<float>(std::atof(childText(node, "health").c_str()));
        info.speed = static_cast<float>(std::atof(childText(node, "speed").c_str()));
        info.pointsForKill = readInteger(childText(node, "pointsForKill"));
        info.pointsForHit = readInteger(childText(node, "pointsForHit"));
        info.image = childText(node, "image");
        // Without a groanSound element the default set in ZombieInfo stays.
        const std::string groan = childText(node, "groanSound");
        if (!groan.empty())
            info.groanSound = SoundCatalogue::instance()->idOf(groan);
        // A non-finite force or health would reach the physics world.
        if (!std::isfinite(info.health) || !std::isfinite(info.speed))
            throw Exception("Could not load zombie data: " + path);
        zombies_[info.name] = info;
    }
}

void ZombieRegistry::reloadFile(const std::string& path)
{
    // Loaded separately first because loadFile inserts as it goes and may throw after some kinds
    // are already in.
    ZombieRegistry fresh;
    fresh.loadFile(path);
    zombies_ = std::move(fresh.zombies_);
}

const ZombieInfo& ZombieRegistry::getDefinition(const std::string& name) const
{
    auto found = zombies_.find(name);
    if (found == zombies_.end())
        throw Exception("Could not load zombie: " + name);
    // A reference into the map: it stays valid until reloadFile or clear replaces the map's
    // contents.
    return found->second;
}
