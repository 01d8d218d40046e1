#pragma once

#include "game/level/ParameterItem.hpp"

#include <SFML/System/Vector2.hpp>

#include <map>
#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}
class Scene;
class SpawnList;
class ZombieSpawnController;

constexpr const char* LEVEL_FILE = "data/maps/test_map.svg";
constexpr const char* TEXTURE_FOLDER = "data/images/textures/";
constexpr const char* DEFAULT_FLOOR_TEXTURE = "wood.png";
/// Rules for later rounds are ignored; the last defined round repeats forever anyway.
constexpr int MAX_DEFINED_ROUND = 1000;
/// Positions and sizes beyond this many world units (ten kilometres) are refused like non-numbers: the
/// physics engine's sums overflow long before the largest float and abort the program.
constexpr float MAX_COORDINATE = 1e6f;

using ParameterMap = std::map<std::string, std::string>;

/// One parsed round rule: the round and its pieces.
struct RoundRule
{
    int round = 0;
    std::vector<std::pair<int, std::string>> pieces;
};

/// Reads an SVG level drawn in Inkscape and populates the owner scene with one actor per element.
class LevelLoader
{
public:
    /// Reloads the weapon definitions; throws when they cannot be read.
    LevelLoader();

    void setOwner(Scene* scene) { owner_ = scene; }
    Scene* getOwner() const { return owner_; }
    void loadLevel(const std::string& path);

    // the parsing rules, public for tests and the map checker
    /// The description up to the first ':'.
    static std::string typeWord(const std::string& description);
    /// Lower-cased, trimmed keys and trimmed values after the first ':'; items without '=' are skipped.
    /// Every item after the ':' in order; parseParameters keeps those with '=', later keys winning.
    static std::vector<ParameterItem> splitParameters(const std::string& description);
    static ParameterMap parseParameters(const std::string& description);
    /// Offset of a layer from its transform; coordinates the pattern does not reach keep their
    /// previous value. False when the offset is not a finite number.
    static bool layerOffsetFrom(const char* transform, sf::Vector2f& offset);
    /// A "round N" key and its "count name + ..." value; false when the key is not a round of 1 or more.
    static bool parseRoundRule(const std::string& key, const std::string& value, RoundRule& rule);
    static std::string trim(const std::string& text);

private:
    void readLayer(const pugi::xml_node& layer, const char* elementName);
    void createFromDescription(const std::string& description, const pugi::xml_node& element);
    void createWall(const pugi::xml_node& element, const ParameterMap& parameters);
    void createWindow(const pugi::xml_node& element, const ParameterMap& parameters);
    void createDoor(const pugi::xml_node& element, const ParameterMap& parameters);
    void createFloor(const pugi::xml_node& element, const ParameterMap& parameters);
    void createPlayerSpawn(const pugi::xml_node& element, const ParameterMap& parameters);
    void createZombieSpawn(const pugi::xml_node& element, const ParameterMap& parameters);
    void createWeaponPickup(const pugi::xml_node& element, const ParameterMap& parameters);
    void readSpawnRules(const pugi::xml_node& element, const ParameterMap& parameters);
    /// Only the rules element's first item counts; the actors read the result as they play.
    void readLevelRules(const std::string& description);

    /// x, y, width and height of the element; refuses the level when one is not a finite number.
    struct Rect
    {
        float x, y, width, height;
    };
    Rect readRect(const pugi::xml_node& element) const;
    sf::Vector2f markerPosition(const pugi::xml_node& element) const;

    Scene* owner_ = nullptr;
    sf::Vector2f layerOffset_{0.0f, 0.0f};
    ZombieSpawnController* controller_ = nullptr;
    bool playerCreated_ = false;
    std::string path_;
};
