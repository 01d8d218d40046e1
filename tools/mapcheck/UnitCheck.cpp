/*
 * Finds an SVG root whose width or height carries a unit other than px, and writes one finding
 * about it ahead of all others. unitOf splits the unit from the number, and applies tests both
 * sides with it. meantPixels estimates the intended pixel size from the viewBox, or else by
 * converting the unit at 96 px to the inch. report builds the message and, from what MapReport has
 * held back, picks ROOT_SIZE_IN_UNITS or ROOT_UNITS.
 */
#include "mapcheck/UnitCheck.hpp"

#include "game/level/LevelLoader.hpp"
#include "mapcheck/DrawnLevel.hpp"
#include "mapcheck/MapReport.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
constexpr double PX_PER_INCH = 96.0;
// Pixels per one unit; e.g. 210 mm is 210 * 96 / 25.4, about 793.7 px.
const std::map<std::string, double> PX_PER_UNIT = {
    {"in", PX_PER_INCH},        {"mm", PX_PER_INCH / 25.4}, {"cm", PX_PER_INCH / 2.54},
    {"q", PX_PER_INCH / 101.6}, {"pt", PX_PER_INCH / 72.0}, {"pc", PX_PER_INCH / 6.0},
};

const std::map<Severity, const char*> LABELS = {
    {Severity::ERROR, "error"}, {Severity::WARNING, "warning"}, {Severity::NOTE, "note"}};

// A bare number or px is read as the game reads it.
bool foreign(const std::string& unit)
{
    return !unit.empty() && unit != "px";
}

// e.g. "1 error", "2 warnings".
std::string counted(int count, const char* word)
{
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}
} // namespace

// e.g. " 12.5 mm " gives "mm"; text with no leading number, empty text included, gives "" because
// strtod parses nothing.
std::string UnitCheck::unitOf(const std::string& size)
{
    const std::string trimmed = LevelLoader::trim(size);
    char* end = nullptr;
    std::strtod(trimmed.c_str(), &end);
    if (end == trimmed.c_str())
        return "";
    return LevelLoader::trim(end);
}

bool UnitCheck::applies(const DrawnLevel& drawn)
{
    return drawn.hasSvgRoot() &&
           (foreign(unitOf(drawn.getWidthText())) || foreign(unitOf(drawn.getHeightText())));
}

std::set<Check> UnitCheck::following()
{
    return {Check::VIEWBOX_MISMATCH,   Check::OUTSIDE_LEVEL,          Check::SPAWN_UNREACHABLE,
            Check::WINDOW_UNREACHED,   Check::DOOR_SEPARATES_NOTHING, Check::PLAYER_LEAVES_GRID,
            Check::WINDOW_BEHIND_DOOR, Check::SPAWN_BEHIND_DOOR};
}

double UnitCheck::meantPixels(const DrawnLevel& drawn, bool width)
{
    // The viewBox's numbers may be split by commas or blanks; all four must read and both sizes be
    // positive, or the unit conversion is used instead.
    std::string numbers = drawn.getViewBox();
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    std::istringstream in(numbers);
    double left = 0.0, top = 0.0, boxWidth = 0.0, boxHeight = 0.0;
    if (in >> left >> top >> boxWidth >> boxHeight && boxWidth > 0.0 && boxHeight > 0.0)
        return width ? boxWidth : boxHeight;
    const std::string& text = width ? drawn.getWidthText() : drawn.getHeightText();
    const auto factor = PX_PER_UNIT.find(unitOf(text));
    // A unit outside the table, such as em, gives 0; a bare or px size is read as it stands.
    if (factor == PX_PER_UNIT.end())
        return unitOf(text).empty() || unitOf(text) == "px" ? std::atof(text.c_str()) : 0.0;
    return std::atof(text.c_str()) * factor->second;
}

void UnitCheck::report(const DrawnLevel& drawn, MapReport& report)
{
    // Rounded so the suggested width and height are whole pixels.
    const double width = std::round(meantPixels(drawn, true));
    const double height = std::round(meantPixels(drawn, false));
    std::string message = "the root's width '" + drawn.getWidthText() + "' and height '" +
                          drawn.getHeightText() + "' are not in px: the game ignores units and reads a " +
                          std::to_string(drawn.getWidth()) + " x " + std::to_string(drawn.getHeight()) +
                          " px level, ";
    // A size to set is suggested only when both sides are known.
    if (width > 0.0 && height > 0.0)
    {
        const auto whole = [](double value) { return std::to_string(static_cast<long long>(value)); };
        message += "while the drawing is " + whole(width) + " x " + whole(height) + " px" +
                   (drawn.getViewBox().empty() ? "" : " (its viewBox)") + ": set width=\"" + whole(width) +
                   "\" and height=\"" + whole(height) + "\"";
    }
    else
        message += "not the size drawn: give the width and height in px";
    message +=
        " (in Inkscape, File > Document Properties: set the document units and the scale to px, and the "
        "size in px)";
    // Counts of findings held back while the root size is wrong.
    const int errors = report.heldBack(Severity::ERROR);
    const int total = errors + report.heldBack(Severity::WARNING) + report.heldBack(Severity::NOTE);
    if (total > 0)
    {
        std::vector<std::string> parts;
        for (const Severity severity : {Severity::ERROR, Severity::WARNING, Severity::NOTE})
            if (report.heldBack(severity) > 0)
                parts.push_back(counted(report.heldBack(severity), LABELS.at(severity)));
        message += "; ";
        for (std::size_t i = 0; i < parts.size(); ++i)
            message += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
        message += std::string(total == 1 ? " that follows" : " that follow") +
                   " from the size (elements outside the level, paths, doors) held back until it is fixed";
    }
    // The units break the level when its drawing lies outside what the game reads, or play breaks.
    const bool breaks = errors > 0 || report.heldBack(Check::OUTSIDE_LEVEL) > 0;
    // Held-back warnings or notes alone, when none of them is OUTSIDE_LEVEL, leave the finding as
    // ROOT_UNITS.
    if (breaks)
        report.addFirst(Check::ROOT_SIZE_IN_UNITS, drawn.getRootPlace(), message);
    else
        report.addFirst(Check::ROOT_UNITS, drawn.getRootPlace(), message);
}
