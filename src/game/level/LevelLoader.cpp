/*
 * Turns an SVG level into scene actors. loadLevel resets the per-level state, adds a
 * ZombieSpawnController and sizes the navigation graph, then walks the top-level layers: shape
 * layers yield rect elements and the control layer yields text elements. Each element's <desc>
 * holds a type word before the first ':' and comma-separated key=value parameters after it.
 * createFromDescription dispatches on that word to a method that reads the element's rectangle,
 * shifted by the layer's offset, and adds actors, blockers, spawn points or round rules.
 */
#include "game/level/LevelLoader.hpp"

#include "actors/Door.hpp"
#include "actors/Floor.hpp"
#include "actors/Player.hpp"
#include "actors/Wall.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "core/DataFolder.hpp"
#include "core/Exception.hpp"
#include "game/data/LevelRules.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/XmlText.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "game/nav/LevelGraph.hpp"
#include "game/rounds/SpawnList.hpp"
#include "game/rounds/ZombieSpawnController.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "objects/Scene.hpp"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
// Only space, tab and newline are trimmed; a carriage return or other whitespace stays in keys and
// values.
constexpr const char* BLANKS = " \t\n";
/// Longest zombie name a rule piece may carry.
constexpr std::size_t MAX_ZOMBIE_NAME = 99;

std::string descriptionOf(const pugi::xml_node& element)
{
    return element.child("desc").first_child().value();
}

std::string lowerCase(std::string text)
{
    // Cast to unsigned char because std::tolower is undefined for negative char values other than
    // EOF.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// One "%d %s" piece: a count, blanks, then one word. Longer names than a buffer of 100 are skipped.
bool parsePiece(const std::string& piece, int& count, std::string& name)
{
    // Example: " 5 walker" gives count 5 and name walker; "walker" fails because strtol reads no
    // digits, "3" fails for lack of a name, and in "2 fast walker" only fast is kept.
    const char* text = piece.c_str();
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text)
        return false;
    count = static_cast<int>(std::max<long>(std::min<long>(value, INT32_MAX), INT32_MIN));
    const char* start = end;
    while (*start && std::isspace(static_cast<unsigned char>(*start)))
        ++start;
    const char* stop = start;
    while (*stop && !std::isspace(static_cast<unsigned char>(*stop)))
        ++stop;
    if (stop == start || static_cast<std::size_t>(stop - start) > MAX_ZOMBIE_NAME)
        return false;
    name.assign(start, stop);
    return true;
}
} // namespace

// Runs once per loader, so each game scene that builds one sees the current weapons file; a throw
// here escapes the constructor.
LevelLoader::LevelLoader()
{
    WeaponRegistry::instance()->reloadFile(WEAPONS_FILE);
}

std::string LevelLoader::trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    // A text of blanks only is left as it is.
    if (first == std::string::npos)
        return text;
    const std::size_t last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

std::string LevelLoader::typeWord(const std::string& description)
{
    // Without a ':' find gives npos and the whole description is the type word; blanks before the
    // ':' are not trimmed and become part of the word compared in createFromDescription.
    return description.substr(0, description.find(':'));
}

std::vector<ParameterItem> LevelLoader::splitParameters(const std::string& description)
{
    std::vector<ParameterItem> items;
    const std::size_t colon = description.find(':');
    if (colon == std::string::npos)
        return items;
    // Example: "x: cost = 500, flag" gives an item with key cost and value 500, then an item
    // "flag" without '='.
    std::size_t p = colon + 1;
    while (true)
    {
        // Each pass takes the text from p to the next comma, or to the end for the last item; a
        // trailing comma therefore adds a final empty item, and a description ending in ':' gives
        // one empty item.
        std::size_t c = description.find(',', p);
        const bool last = c == std::string::npos;
        if (last)
            c = description.size();
        ParameterItem item;
        item.text = trim(description.substr(p, c - p));
        // find searches past the comma, so an '=' found there belongs to a later item and is
        // rejected by the e < c test.
        const std::size_t e = description.find('=', p);
        item.hasEquals = e != std::string::npos && e < c;
        if (item.hasEquals)
        {
            // Keys are lower-cased and trimmed while values keep their case, so texture and zombie
            // names pass on as written.
            item.key = trim(lowerCase(description.substr(p, e - p)));
            item.value = trim(description.substr(e + 1, c - e - 1));
        }
        items.push_back(std::move(item));
        if (last)
            break;
        p = c + 1;
    }
    return items;
}

ParameterMap LevelLoader::parseParameters(const std::string& description)
{
    ParameterMap parameters;
    // An item without '=' means nothing; it is skipped rather than read as the next item's key.
    for (ParameterItem& item : splitParameters(description))
        if (item.hasEquals)
            parameters[item.key] = std::move(item.value);
    return parameters;
}

bool LevelLoader::layerOffsetFrom(const char* transform, sf::Vector2f& offset)
{
    if (!transform || !*transform)
    {
        offset = {0.0f, 0.0f};
        return true;
    }
    // A transform of another form, such as matrix(...), matches nothing here and leaves both
    // coordinates as they were.
    std::sscanf(transform, "translate(%f,%f)", &offset.x, &offset.y);
    // An offset that is not a number would put bodies at NaN.
    return std::isfinite(offset.x) && std::isfinite(offset.y);
}

bool LevelLoader::parseRoundRule(const std::string& key, const std::string& value, RoundRule& rule)
{
    // strtoll rather than "%d": a round too large for an int must not wrap around to a small one.
    const std::string lowered = lowerCase(key);
    const std::string roundKey = LevelVocabulary::ROUND_KEY;
    if (lowered.compare(0, roundKey.size(), roundKey) != 0)
        return false;
    // The rest of the key after ROUND_KEY must begin with a number, which strtoll lets blanks
    // precede; any text after the number is ignored.
    const char* number = lowered.c_str() + roundKey.size();
    char* end = nullptr;
    const long long round = std::strtoll(number, &end, 10);
    if (end == number || round < 1 || round > MAX_DEFINED_ROUND)
        return false;
    rule.round = static_cast<int>(round);
    rule.pieces.clear();
    std::size_t start = 0;
    // Splits the value on '+'; the <= bound lets the text after the last '+', or the whole value
    // when there is none, be read. Example: "5 walker + 2 runner" gives (5, walker) and (2,
    // runner).
    while (start <= value.size())
    {
        std::size_t plus = value.find('+', start);
        if (plus == std::string::npos)
            plus = value.size();
        int count = 0;
        std::string name;
        // A piece that does not parse is dropped, yet the rule still counts, so a round whose
        // pieces all fail gets an empty list.
        if (parsePiece(value.substr(start, plus - start), count, name))
            rule.pieces.emplace_back(count, name);
        start = plus + 1;
    }
    return true;
}

void LevelLoader::loadLevel(const std::string& levelPath)
{
    path_ = DataFolder::instance()->resolve(levelPath);
    // Reset per load so a second loadLevel can place a player again and a level without a rules
    // element plays classic rules.
    playerCreated_ = false;
    LevelRules::set(RuleSet::CLASSIC);
    // Created before the file is opened, so the scene has a controller even when loading throws,
    // and before any spawn point or round rule is handed to it.
    controller_ = owner_->addObject(std::make_unique<ZombieSpawnController>());

    pugi::xml_document document;
    if (!document.load_file(path_.c_str()))
        throw Exception("Could not load level: " + path_);
    const pugi::xml_node root = document.child("svg");
    const int width = readInteger(root.attribute("width").value());
    const int height = readInteger(root.attribute("height").value());

    LevelGraph* graph = LevelGraph::instance();
    graph->setCellSize(LevelGraph::CELL_SIZE, LevelGraph::CELL_SIZE);
    graph->setLevelSize(static_cast<float>(width), static_cast<float>(height));

    // Only the root's direct <g> children are read; elements outside them or inside nested groups
    // are not.
    for (pugi::xml_node layer = root.child("g"); layer; layer = layer.next_sibling("g"))
    {
        const std::string label = layer.attribute("inkscape:label").value();
        // Every layer's transform is checked, even one whose label is then ignored; layerOffset_
        // is passed in, so a transform the pattern does not match keeps the previous layer's
        // offset.
        if (!layerOffsetFrom(layer.attribute("transform").value(), layerOffset_))
            throw Exception("Could not load level: " + path_);
        if (LevelVocabulary::isShapeLayer(label))
            readLayer(layer, "rect");
        else if (label == LevelVocabulary::CONTROL_LAYER)
            readLayer(layer, "text");
    }
}

void LevelLoader::readLayer(const pugi::xml_node& layer, const char* elementName)
{
    for (pugi::xml_node element = layer.child(elementName); element;
         element = element.next_sibling(elementName))
        createFromDescription(descriptionOf(element), element);
}

void LevelLoader::createFromDescription(const std::string& description, const pugi::xml_node& element)
{
    // The type word is compared exactly, case included, and a word matching no branch is ignored;
    // the rules branch gets the raw description because it reads an item without '='.
    const std::string type = typeWord(description);
    const ParameterMap parameters = parseParameters(description);
    if (type == LevelVocabulary::WALL)
        createWall(element, parameters);
    else if (type == LevelVocabulary::WINDOW)
        createWindow(element, parameters);
    else if (type == LevelVocabulary::DOOR)
        createDoor(element, parameters);
    else if (type == LevelVocabulary::FLOOR)
        createFloor(element, parameters);
    else if (type == LevelVocabulary::PLAYER_SPAWN)
        createPlayerSpawn(element, parameters);
    else if (type == LevelVocabulary::ZOMBIE_SPAWN)
        createZombieSpawn(element, parameters);
    else if (type == LevelVocabulary::WEAPON_PICKUP)
        createWeaponPickup(element, parameters);
    else if (type == LevelVocabulary::SPAWN_RULES)
        readSpawnRules(element, parameters);
    else if (type == LevelVocabulary::LEVEL_RULES)
        readLevelRules(description);
}

void LevelLoader::readLevelRules(const std::string& description)
{
    // An unknown word leaves the level on classic rules: nothing it did before changes.
    const std::vector<ParameterItem> items = splitParameters(description);
    // Each rules element that parses sets the rules, so the last such element in document order
    // decides; one that does not parse changes nothing.
    RuleSet rules = RuleSet::CLASSIC;
    if (!items.empty() && LevelRules::parse(items.front().text, rules))
        LevelRules::set(rules);
}

LevelLoader::Rect LevelLoader::readRect(const pugi::xml_node& element) const
{
    auto number = [&](const char* name)
    { return static_cast<float>(std::atof(element.attribute(name).value())); };
    // Only the position takes the layer offset; width and height stay as read. Example: offset
    // (10, -5) with x="100" and y="20" gives x 110 and y 15.
    Rect rect{number("x") + layerOffset_.x, number("y") + layerOffset_.y, number("width"), number("height")};
    // Written so that NaN fails too.
    const auto usable = [](float value) { return std::fabs(value) <= MAX_COORDINATE; };
    // Checked after the offset is added, so an offset can push an otherwise valid position out of
    // range.
    if (!usable(rect.x) || !usable(rect.y) || !usable(rect.width) || !usable(rect.height))
        throw Exception("Could not load level: " + path_);
    return rect;
}

sf::Vector2f LevelLoader::markerPosition(const pugi::xml_node& element) const
{
    const Rect rect = readRect(element);
    // The marker's own width and height are ignored; its top-left corner plus MARKER_OFFSET on
    // both axes gives the point.
    return {rect.x + LevelVocabulary::MARKER_OFFSET, rect.y + LevelVocabulary::MARKER_OFFSET};
}

void LevelLoader::createWall(const pugi::xml_node& element, const ParameterMap&)
{
    const Rect r = readRect(element);
    auto wall = std::make_unique<Wall>();
    wall->setSize(r.width, r.height);
    owner_->addObject(std::move(wall))->setPosition(r.x, r.y);
    LevelGraph::instance()->addBlocker(r.x, r.y, r.width, r.height);
}

void LevelLoader::createWindow(const pugi::xml_node& element, const ParameterMap&)
{
    const Rect r = readRect(element);
    auto window = std::make_unique<Window>();
    window->setSize(r.width, r.height);
    window->setName(element.attribute("id").value());
    owner_->addObject(std::move(window))->setPosition(r.x, r.y);
}

void LevelLoader::createDoor(const pugi::xml_node& element, const ParameterMap& parameters)
{
    const Rect r = readRect(element);
    auto door = std::make_unique<Door>();
    door->setSize(r.width, r.height);
    door->setName(element.attribute("id").value());
    Door* added = owner_->addObject(std::move(door));
    added->setPosition(r.x, r.y);
    auto cost = parameters.find(LevelVocabulary::COST_KEY);
    // Set only when the key is present with a non-empty value; readInteger clamps it and reads
    // text with no leading number as 0.
    if (cost != parameters.end() && !cost->second.empty())
        added->setCost(readInteger(cost->second));
    added->blockNavigation(r.x, r.y, r.width, r.height);
}

void LevelLoader::createFloor(const pugi::xml_node& element, const ParameterMap& parameters)
{
    const Rect r = readRect(element);
    auto texture = parameters.find(LevelVocabulary::TEXTURE_KEY);
    const std::string file =
        texture != parameters.end() && !texture->second.empty() ? texture->second : DEFAULT_FLOOR_TEXTURE;
    auto floor = std::make_unique<Floor>();
    floor->setSizeAndTexture(r.width, r.height, TEXTURE_FOLDER + file);
    Floor* added = owner_->addObject(std::move(floor));
    auto depth = parameters.find(LevelVocabulary::DEPTH_KEY);
    if (depth != parameters.end() && !depth->second.empty())
        added->setDepth(readInteger(depth->second));
    added->setPosition(r.x, r.y);
}

void LevelLoader::createPlayerSpawn(const pugi::xml_node& element, const ParameterMap&)
{
    // The position is read before the one-player check, so a later, ignored marker with a bad
    // rectangle still refuses the level.
    const sf::Vector2f position = markerPosition(element);
    // One player per level: the first marker. Extra players answered the same keys, fought over the
    // camera and HUD, and a pile of them wedged among overlapping doors stalled the physics.
    if (playerCreated_)
        return;
    playerCreated_ = true;
    owner_->addObject(std::make_unique<Player>())->setPosition(position);
}

void LevelLoader::createZombieSpawn(const pugi::xml_node& element, const ParameterMap&)
{
    const sf::Vector2f position = markerPosition(element);
    ZombieSpawnPoint* point = owner_->addObject(std::make_unique<ZombieSpawnPoint>());
    point->setName(element.attribute("id").value());
    point->setPosition(position);
    controller_->addSpawnPoint(point);
}

void LevelLoader::createWeaponPickup(const pugi::xml_node& element, const ParameterMap& parameters)
{
    const sf::Vector2f position = markerPosition(element);
    auto type = parameters.find(LevelVocabulary::TYPE_KEY);
    // An undefined type name makes getWeapon throw, which aborts the load; the pickup receives its
    // own copy of the definition.
    const WeaponInfo weapon =
        WeaponRegistry::instance()->getWeapon(type != parameters.end() ? type->second : "");
    WeaponPickup* pickup = owner_->addObject(std::make_unique<WeaponPickup>(weapon));
    pickup->setName(element.attribute("id").value());
    pickup->setPosition(position);
}

void LevelLoader::readSpawnRules(const pugi::xml_node&, const ParameterMap& parameters)
{
    // Every key is tried; those that are not round rules are skipped, and each round rule becomes
    // a SpawnList handed to the controller for its round.
    for (const auto& [key, value] : parameters)
    {
        RoundRule rule;
        if (!parseRoundRule(key, value, rule))
            continue;
        SpawnList list;
        for (const auto& [count, name] : rule.pieces)
            list.addEntry(name, count);
        controller_->setRoundRules(rule.round, list);
    }
}
