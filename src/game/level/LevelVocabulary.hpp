#pragma once

#include <string>
#include <vector>

/// The words of a level drawing the game acts on: layer names, type words, parameter keys, the marker size
/// and the rule key. The loader, the map checker and the benches read levels through these alone.
class LevelVocabulary
{
public:
    // layers, by their Inkscape label
    static constexpr const char* MAIN_LAYER = "Main";
    static constexpr const char* FLOOR_LAYER = "Floor";
    /// Holds the text elements, such as the spawn rules.
    static constexpr const char* CONTROL_LAYER = "Control";

    // type words, the first word of an element's description
    static constexpr const char* WALL = "wall";
    static constexpr const char* WINDOW = "window";
    static constexpr const char* DOOR = "door";
    static constexpr const char* FLOOR = "floor";
    static constexpr const char* PLAYER_SPAWN = "player_spawn";
    static constexpr const char* ZOMBIE_SPAWN = "zombie_spawn";
    static constexpr const char* WEAPON_PICKUP = "weapon_pickup";
    static constexpr const char* SPAWN_RULES = "zombie_spawn_rules";
    /// A Control text naming the rules the level plays by: "rules: full" or "rules: classic".
    static constexpr const char* LEVEL_RULES = "rules";

    // parameter keys
    static constexpr const char* COST_KEY = "cost";
    static constexpr const char* TEXTURE_KEY = "texture";
    static constexpr const char* DEPTH_KEY = "depth";
    static constexpr const char* TYPE_KEY = "type";
    /// Spawn rules are keyed "round N".
    static constexpr const char* ROUND_KEY = "round";

    /// Markers are MARKER_SIZE squares; actors stand at their centre.
    static constexpr float MARKER_SIZE = 50.0f;
    static constexpr float MARKER_OFFSET = MARKER_SIZE / 2.0f;

    static const std::vector<std::string>& typeWords()
    {
        static const std::vector<std::string> words = {
            WALL, WINDOW, DOOR, FLOOR, PLAYER_SPAWN, ZOMBIE_SPAWN, WEAPON_PICKUP, SPAWN_RULES, LEVEL_RULES};
        return words;
    }
    static bool isTypeWord(const std::string& word)
    {
        for (const std::string& known : typeWords())
            if (known == word)
                return true;
        return false;
    }
    /// Parameter keys the type reads; rules read ROUND_KEY keys instead.
    static std::vector<std::string> parametersOf(const std::string& type)
    {
        if (type == DOOR)
            return {COST_KEY};
        if (type == FLOOR)
            return {TEXTURE_KEY, DEPTH_KEY};
        if (type == WEAPON_PICKUP)
            return {TYPE_KEY};
        return {};
    }
    /// Types whose element becomes an object of the scene.
    static bool createsObject(const std::string& type)
    {
        return isTypeWord(type) && type != SPAWN_RULES && type != LEVEL_RULES;
    }
    /// Types written as a Control text whose parameters are not key=value items.
    static bool isControlText(const std::string& type) { return type == SPAWN_RULES || type == LEVEL_RULES; }
    /// Types placed by a marker's top-left corner.
    static bool isMarker(const std::string& type)
    {
        return type == PLAYER_SPAWN || type == ZOMBIE_SPAWN || type == WEAPON_PICKUP;
    }
    /// Types that stand in the way of zombies or bullets.
    static bool isSolid(const std::string& type) { return type == WALL || type == DOOR || type == WINDOW; }
    /// Layers whose rectangles are read.
    static bool isShapeLayer(const std::string& label) { return label == MAIN_LAYER || label == FLOOR_LAYER; }
};
