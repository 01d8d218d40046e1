/*
 * Predicts where the game's loader will throw on a drawing, and why, before the level is loaded.
 * Layers whose transform gives no numeric offset are collected first. After that, each
 * object-creating element is checked for non-finite geometry, a pickup naming an undefined weapon,
 * or a floor texture the game's image manager cannot load. Each blocker carries the exact message
 * the loader throws, which MapCheck::loadLevel compares with the real error, and the list is
 * stable-sorted by source line.
 */
#include "mapcheck/LoadBlockers.hpp"

#include "core/DataFolder.hpp"
#include "core/Exception.hpp"
#include "core/ImageManager.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "mapcheck/NearMiss.hpp"

#include <algorithm>
#include <filesystem>

namespace
{
// Gives names in the registry's iteration order; they feed the near-miss hint and the list of
// defined weapons in the reason.
std::vector<std::string> weaponNames()
{
    std::vector<std::string> names;
    for (const auto& [name, weapon] : WeaponRegistry::instance()->getWeapons())
        names.push_back(name);
    return names;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

/// The pictures a floor may name, by file name, in order.
std::vector<std::string> textureNames()
{
    std::vector<std::string> names;
    // The error_code overloads make a missing or unreadable folder give a shorter or empty list
    // instead of throwing.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(DataFolder::instance()->resolve(TEXTURE_FOLDER), error))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// given tells a missing key apart from a key with an empty value; both return an empty string.
std::string parameter(const DrawnElement& element, const std::string& key, bool& given)
{
    const auto found = element.parameters.find(key);
    given = found != element.parameters.end();
    return given ? found->second : "";
}
} // namespace

std::vector<LoadBlocker> LoadBlockers::find(const DrawnLevel& drawn, const std::string& path)
{
    std::vector<LoadBlocker> blockers;
    const std::string levelMessage = "Could not load level: " + path;
    const std::vector<DrawnLayer>& layers = drawn.getLayers();
    // Layer blockers are pushed before element blockers, so after the stable sort by line a layer
    // and an element on the same line keep that order.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (!layers[i].offsetUsable)
            blockers.push_back(
                {layers[i].place, levelMessage,
                 "the layer's transform '" + layers[i].transform + "' gives an offset that is not a number",
                 i, true});

    const std::vector<DrawnElement>& elements = drawn.getElements();
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const DrawnElement& element = elements[i];
        if (!LevelVocabulary::createsObject(element.type))
            continue;
        // Non-finite geometry is reported alone; the weapon and texture checks are skipped for
        // that element.
        if (!element.finite)
        {
            blockers.push_back({element.place, levelMessage,
                                "x, y, width or height of this " + element.type + " is not a finite number",
                                i, false});
            continue;
        }
        bool given = false;
        if (element.type == "weapon_pickup")
        {
            const std::string name = parameter(element, "type", given);
            // An absent type and an unknown name both give the same loader message; given only
            // chooses which explanation follows it.
            if (!WeaponRegistry::instance()->hasWeapon(name))
                blockers.push_back({element.place, "Could not load weapon: " + name,
                                    (given ? "weapon '" + name + "' is not defined in " + WEAPONS_FILE +
                                                 NearMiss::hint(name, weaponNames())
                                           : std::string("the pickup names no weapon (add 'type=NAME')")) +
                                        "; defined weapons: " + joined(weaponNames()),
                                    i, false});
        }
        else if (element.type == LevelVocabulary::FLOOR)
        {
            const std::string texture = parameter(element, "texture", given);
            // An empty or missing texture parameter means DEFAULT_FLOOR_TEXTURE.
            const std::string file = texture.empty() ? DEFAULT_FLOOR_TEXTURE : texture;
            try
            {
                // The game's image manager decides, and the Exception it throws supplies the
                // blocker's message word for word.
                ImageManager::instance()->get(TEXTURE_FOLDER + file);
            }
            catch (const Exception& missing)
            {
                blockers.push_back({element.place, missing.getMessage(),
                                    "floor texture '" + file + "' cannot be loaded from " + TEXTURE_FOLDER +
                                        NearMiss::hint(file, textureNames()) +
                                        "; textures there: " + joined(textureNames()),
                                    i, false});
            }
        }
    }
    // The loader meets layers and their elements in document order; lines give that order.
    std::stable_sort(blockers.begin(), blockers.end(),
                     [](const LoadBlocker& a, const LoadBlocker& b) { return a.place.line < b.place.line; });
    return blockers;
}
