/*
 * Reads weapon definitions from the weapons XML file into a name-keyed map, one WeaponInfo per
 * <weapon> element. Each child element is read as text, numbers through atof or the clamped
 * integer reader, images through the image cache and the shot through the sound catalogue. The
 * clip and reserve start full. A definition with a non-finite float makes the whole load throw.
 * reloadFile loads into a separate registry and takes its map only on success, and getWeapon hands
 * out copies.
 */
#include "game/data/WeaponRegistry.hpp"

#include "core/DataFolder.hpp"
#include "core/Exception.hpp"
#include "core/ImageManager.hpp"
#include "game/data/XmlText.hpp"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace
{
// Numbers that no body, timer or bar could use are refused with the file.
bool finite(const WeaponInfo& w)
{
    // Only the float fields are checked; the integer ones come through readInteger, which already
    // clamps them to the 32-bit range.
    return std::isfinite(w.bulletSpeed) && std::isfinite(w.bulletDamage) && std::isfinite(w.bulletLifeTime) &&
           std::isfinite(w.bulletSpreadAngle) && std::isfinite(w.reloadTime) && std::isfinite(w.bulletPerSecond);
}

int readInt(const pugi::xml_node& node, const char* name) { return readInteger(childText(node, name)); }
float readFloat(const pugi::xml_node& node, const char* name)
{
    // Text that does not begin with a number reads as 0 rather than failing.
    return static_cast<float>(std::atof(childText(node, name).c_str()));
}

/// The weapon's own shot, or the one of its firing mode; a missing file only warns when played.
SoundId readFireSound(const pugi::xml_node& node, FiringMode mode)
{
    const std::string named = childText(node, "fireSound");
    if (!named.empty())
        return SoundCatalogue::instance()->idOf(named);
    return mode == FULL_AUTO ? SoundCatalogue::instance()->idOf(AUTO_SHOT_SOUND)
                             : SoundCatalogue::defaultFor(SoundCue::SHOT);
}
} // namespace

void WeaponRegistry::loadFile(const std::string& path)
{
    const std::string file = DataFolder::instance()->resolve(path);
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        throw Exception("Could not load weapon data: " + file);
    ImageManager* images = ImageManager::instance();
    const pugi::xml_node root = document.child("weapons");
    // A file without a <weapons> root gives a null node, so the loop runs zero times and the load
    // succeeds with nothing added.
    for (pugi::xml_node node = root.child("weapon"); node; node = node.next_sibling("weapon"))
    {
        WeaponInfo weapon;
        weapon.name = childText(node, "name");
        weapon.bulletDamage = readFloat(node, "bulletDamage");
        weapon.bulletSpeed = readFloat(node, "bulletSpeed");
        weapon.bulletLifeTime = readFloat(node, "bulletLifeTime");
        weapon.bulletSpreadAngle = readFloat(node, "bulletSpreadAngle");
        weapon.bulletImage = images->get(childText(node, "bulletImage"));
        weapon.weaponImage = images->get(childText(node, "weaponImage"));
        weapon.maxReserveBullets = readInt(node, "maxReserveBullets");
        weapon.clipSize = readInt(node, "clipSize");
        weapon.bulletPerSecond = readFloat(node, "bulletPerSecond");
        weapon.reloadTime = readFloat(node, "reloadTime");
        // Anything but FULL_AUTO fires one shot per press, so an odd mode still fires.
        weapon.firingMode = childText(node, "firingMode") == "FULL_AUTO" ? FULL_AUTO : SEMI_AUTO;
        weapon.fireSound = readFireSound(node, weapon.firingMode);
        weapon.cost = readInt(node, "cost");
        weapon.ammoCost = readInt(node, "ammoCost");
        // A new definition starts with a full clip and a full reserve, so each copy getWeapon
        // hands out starts fully loaded.
        weapon.clip = weapon.clipSize;
        weapon.reserve = weapon.maxReserveBullets;
        if (!finite(weapon))
            throw Exception("Could not load weapon data: " + path);
        weapons_[weapon.name] = weapon;
    }
}

WeaponInfo WeaponRegistry::getWeapon(const std::string& name) const
{
    auto found = weapons_.find(name);
    if (found == weapons_.end())
        throw Exception("Could not load weapon: " + name);
    return found->second;
}

void WeaponRegistry::reloadFile(const std::string& path)
{
    // loadFile fills the map weapon by weapon, so a throw midway would leave a mix of old and new;
    // loading into a separate registry keeps weapons_ untouched until the whole file has passed.
    WeaponRegistry fresh;
    fresh.loadFile(path);
    weapons_ = std::move(fresh.weapons_);
}
