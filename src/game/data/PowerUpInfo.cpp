/*
 * Loads power-up settings from an XML file found through the data folder. It starts from the
 * defaults of a PowerUpInfo and overrides each value whose element is present. Every value is then
 * range-checked together, and the load throws if any one is out of range, so a caller gets either
 * a complete checked PowerUpInfo or an exception.
 */
#include "game/data/PowerUpInfo.hpp"

#include "core/DataFolder.hpp"
#include "core/Exception.hpp"
#include "game/data/XmlText.hpp"

#include <cmath>
#include <cstdlib>

namespace
{
/// The element's number, or the default when it is left out.
float readFloat(const pugi::xml_node& parent, const char* name, float fallback)
{
    const std::string text = childText(parent, name);
    // A missing or empty element keeps the default. Text that is present but not a number reads as
    // 0 through atof.
    return text.empty() ? fallback : static_cast<float>(std::atof(text.c_str()));
}

std::int32_t readInt(const pugi::xml_node& parent, const char* name, std::int32_t fallback)
{
    const std::string text = childText(parent, name);
    return text.empty() ? fallback : readInteger(text);
}

bool inRange(const PowerUpInfo& info)
{
    const auto time = [](float seconds)
    { return std::isfinite(seconds) && seconds >= 0.0f && seconds <= 3600.0f; };
    const float chance = info.drops.chancePerKill;
    // blinkTime may not exceed lifetime, the drop chance must lie between 0 and 1 inclusive, and
    // the counts and point values must not be negative.
    return time(info.lifetime) && time(info.blinkTime) && info.blinkTime <= info.lifetime &&
           time(info.instaKillTime) && time(info.doublePointsTime) && std::isfinite(chance) &&
           chance >= 0.0f && chance <= 1.0f && info.drops.maxPerRound >= 0 && info.drops.pointsStep >= 0 &&
           info.nukePoints >= 0 && info.carpenterPoints >= 0;
}
} // namespace

PowerUpInfo PowerUpInfo::load(const std::string& path)
{
    const std::string file = DataFolder::instance()->resolve(path);
    pugi::xml_document document;
    // A failed load and a missing powerups root both end at the same empty node, so one check
    // covers both.
    const pugi::xml_node root =
        document.load_file(file.c_str()) ? document.child("powerups") : pugi::xml_node();
    if (!root)
        throw Exception("Could not load power-up data: " + file);
    PowerUpInfo info;
    // A missing drops element is an empty node, so each read under it returns its default.
    const pugi::xml_node drops = root.child("drops");
    info.drops.maxPerRound = readInt(drops, "maxPerRound", info.drops.maxPerRound);
    info.drops.pointsStep = readInt(drops, "pointsStep", static_cast<std::int32_t>(info.drops.pointsStep));
    info.drops.chancePerKill = readFloat(drops, "chancePerKill", info.drops.chancePerKill);
    info.lifetime = readFloat(root, "lifetime", info.lifetime);
    info.blinkTime = readFloat(root, "blinkTime", info.blinkTime);
    info.instaKillTime = readFloat(root, "instaKillTime", info.instaKillTime);
    info.doublePointsTime = readFloat(root, "doublePointsTime", info.doublePointsTime);
    info.nukePoints = readInt(root, "nukePoints", info.nukePoints);
    info.carpenterPoints = readInt(root, "carpenterPoints", info.carpenterPoints);
    if (!inRange(info))
        throw Exception("Could not load power-up data: " + file);
    return info;
}
