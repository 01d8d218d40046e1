/*
 * Drives one check of a level file. It reads the drawing, reloads the game's weapon and zombie
 * data, loads the level with the game's loader, then runs the check groups and the summary. When
 * the loader stops, loadLevel points at the blocking elements, loads a copy saved without them,
 * and marks them in removed_ for every ObjectPlaces built afterwards. The drawing, loaded level
 * and navigation stay as members, so listing and renderPreview can use them after run.
 */
#include "mapcheck/MapCheck.hpp"

#include "actors/Player.hpp"
#include "core/Exception.hpp"
#include "game/data/WeaponRegistry.hpp"
#include "game/data/ZombieRegistry.hpp"
#include "game/level/LevelVocabulary.hpp"
#include "mapcheck/DrawingChecks.hpp"
#include "mapcheck/FloorChecks.hpp"
#include "mapcheck/LevelSummary.hpp"
#include "mapcheck/LoadBlockers.hpp"
#include "mapcheck/MapReport.hpp"
#include "mapcheck/ObjectListing.hpp"
#include "mapcheck/ObjectPlaces.hpp"
#include "mapcheck/PlayChecks.hpp"
#include "mapcheck/PreviewRenderer.hpp"
#include "mapcheck/RuleChecks.hpp"
#include "mapcheck/UnitCheck.hpp"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace
{
// Scanning resumes after each inserted text, so a to that contains from is not replaced again, and
// an empty from leaves the text unchanged. It turns the temporary copy's path in a loader message
// back into the map's path.
std::string replacedAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); !from.empty() && at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

void MapCheck::checkGameData()
{
    ZombieRegistry::instance()->reloadFile(ZOMBIES_FILE);
    WeaponRegistry::instance()->reloadFile(WEAPONS_FILE);
    if (!WeaponRegistry::instance()->hasWeapon(START_WEAPON))
        throw Exception(std::string("Could not load weapon: ") + START_WEAPON +
                        " (every player starts with it; " + WEAPONS_FILE + " must define it)");
}

MapCheck::Status MapCheck::run(const std::string& path, MapReport& report)
{
    // An unreadable file or malformed XML ends the run here; only a readable drawing reaches the
    // game's loader.
    switch (drawn_.load(path))
    {
    case DrawnLevel::UNREADABLE:
        report.add(Check::UNREADABLE_FILE, {}, "cannot read the map file: " + drawn_.getProblem());
        return UNREADABLE;
    case DrawnLevel::MALFORMED:
        report.add(Check::MALFORMED_XML, {"", drawn_.getProblemLine()},
                   "the game stops with \"Could not load level: " + path +
                       "\": the file is not well-formed XML (" + drawn_.getProblem() + ")");
        return HAS_ERRORS;
    case DrawnLevel::READ:
        break;
    }
    checkGameData();
    const bool wrongUnits = UnitCheck::applies(drawn_);
    if (wrongUnits)
        report.holdBack(UnitCheck::following());
    const bool usable = loadLevel(path, report);
    // Built after loadLevel, because removed_ is filled there.
    const ObjectPlaces places(drawn_, removed_);
    DrawingChecks::run(drawn_, report);
    RuleChecks::run(drawn_, report);
    // Navigation is built even when the level is unusable, so renderPreview still has something to
    // draw from.
    navigation_ = std::make_unique<LevelNavigation>(level_);
    if (usable)
    {
        PlayChecks::run(drawn_, level_, places, *navigation_, report);
        FloorChecks::run(level_, places, report);
        LevelSummary::write(drawn_, level_, places, *navigation_, report);
    }
    if (wrongUnits)
        UnitCheck::report(drawn_, report);
    return report.hasErrors() ? HAS_ERRORS : PLAYABLE;
}

bool MapCheck::loadLevel(const std::string& path, MapReport& report)
{
    // Blockers are predicted from the drawing before loading. removed_ is reset to one false per
    // element so that a second run starts clean.
    const std::vector<LoadBlocker> blockers = LoadBlockers::find(drawn_, path);
    removed_.assign(drawn_.getElements().size(), false);
    if (level_.load(path))
        return true;

    const std::string stop = level_.getError();
    const auto first = std::find_if(blockers.begin(), blockers.end(),
                                    [&](const LoadBlocker& blocker) { return blocker.message == stop; });
    // When no predicted blocker has the loader's exact message, the cause cannot be placed. One
    // error is reported at the document root, and nothing usable is kept.
    if (first == blockers.end())
    {
        report.add(Check::LOAD_STOP, drawn_.getRootPlace(), "the game stops loading with \"" + stop + "\"");
        return false;
    }
    std::vector<std::size_t> elementIndexes;
    std::vector<std::size_t> layerIndexes;
    // Every predicted blocker is reported, and the first one whose message matched is marked as
    // where loading stops. Indexes are split into layers and elements for saveWithout.
    for (auto blocker = blockers.begin(); blocker != blockers.end(); ++blocker)
    {
        report.add(
            Check::LOAD_STOP, blocker->place,
            (blocker == first ? "the game stops loading here with \"" : "this stops the game too, with \"") +
                blocker->message + "\": " + blocker->reason);
        (blocker->isLayer ? layerIndexes : elementIndexes).push_back(blocker->index);
    }

    // Read on without what stops the loader, so that the rest of the level gets checked too.
    const std::string copy =
        (std::filesystem::temp_directory_path() / ("rotmarch-mapcheck-" + std::to_string(getpid()) + ".svg"))
            .string();
    // The process id in the file name keeps concurrent runs from sharing a copy. The copy is
    // removed whatever the outcome, and a failed removal is ignored.
    const bool saved = drawn_.saveWithout(elementIndexes, layerIndexes, copy);
    const bool loaded = saved && level_.load(copy);
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    // If the copy was never saved, the original message is reported; otherwise the copy's own
    // error is reported, with its temporary path swapped for the map's path.
    if (!loaded)
    {
        report.add(Check::LOAD_STOP, drawn_.getRootPlace(),
                   "the game stops loading with \"" +
                       replacedAll(saved ? level_.getError() : stop, copy, path) + "\"");
        return false;
    }
    // Only elements are marked; removed_ has no entries for layers.
    for (const std::size_t index : elementIndexes)
        removed_[index] = true;
    report.summary(
        "the game cannot load this level: everything below describes it without the elements that stop it");
    return true;
}

std::vector<std::string> MapCheck::listing() const
{
    return ObjectListing::lines(level_);
}

sf::Vector2f MapCheck::levelSize() const
{
    // The drawing's own size is used when both sides are positive. Otherwise the extent of finite
    // elements decides, with negative widths and heights counted as zero. Elements at (10, 20)
    // sized 30×40 and at (50, 0) sized 5×5 give 55 × 60.
    sf::Vector2f size(static_cast<float>(drawn_.getWidth()), static_cast<float>(drawn_.getHeight()));
    if (size.x > 0.0f && size.y > 0.0f)
        return size;
    // Without a usable size, whatever is drawn decides.
    size = {0.0f, 0.0f};
    for (const DrawnElement& element : drawn_.getElements())
        if (element.finite)
            size = {std::max(size.x, element.x + std::max(element.width, 0.0f)),
                    std::max(size.y, element.y + std::max(element.height, 0.0f))};
    return size;
}

std::vector<sf::Vector2f> MapCheck::unusedPlayerSpawns() const
{
    const ObjectPlaces places(drawn_, removed_);
    std::vector<sf::Vector2f> unused;
    // Starts at k = 1, skipping index 0, the place LevelSummary pairs with the player, and stops
    // when elementOf returns null. Each marker is shifted by MARKER_OFFSET on both axes.
    for (std::size_t k = 1; const DrawnElement* element = places.elementOf(LevelVocabulary::PLAYER_SPAWN, k);
         ++k)
        unused.emplace_back(element->x + LevelVocabulary::MARKER_OFFSET,
                            element->y + LevelVocabulary::MARKER_OFFSET);
    return unused;
}

bool MapCheck::renderPreview(const std::string& imagePath, std::string& problem,
                             const PreviewRenderer::Style& style) const
{
    if (!level_.getScene() || !navigation_)
    {
        problem = "the game cannot read this map, so there is nothing to draw";
        return false;
    }
    return PreviewRenderer::render(level_, *navigation_, levelSize(), unusedPlayerSpawns(), imagePath, style,
                                   problem);
}
