#pragma once

#include <string>
#include <vector>

/// The words of a level description the game's loader acts on.
class Vocabulary
{
public:
    static const std::vector<std::string>& typeWords()
    {
        static const std::vector<std::string> words = {
            "wall",         "window",       "door",          "floor",
            "player_spawn", "zombie_spawn", "weapon_pickup", "zombie_spawn_rules"};
        return words;
    }
    static bool isTypeWord(const std::string& word)
    {
        for (const std::string& known : typeWords())
            if (known == word)
                return true;
        return false;
    }
    /// Parameter keys the type reads; rules read "round N" keys instead.
    static std::vector<std::string> parametersOf(const std::string& type)
    {
        if (type == "door")
            return {"cost"};
        if (type == "floor")
            return {"texture", "depth"};
        if (type == "weapon_pickup")
            return {"type"};
        return {};
    }
    /// Types whose element becomes an object of the scene.
    static bool createsObject(const std::string& type)
    {
        return isTypeWord(type) && type != "zombie_spawn_rules";
    }
    /// Types placed by a 50 by 50 marker's top-left corner.
    static bool isMarker(const std::string& type)
    {
        return type == "player_spawn" || type == "zombie_spawn" || type == "weapon_pickup";
    }
    /// Types that stand in the way of zombies or bullets.
    static bool isSolid(const std::string& type)
    {
        return type == "wall" || type == "door" || type == "window";
    }
};
