#pragma once

#include "mapcheck/CheckList.hpp"

#include <set>
#include <string>

class DrawnLevel;
class MapReport;

/// A root width or height in millimetres, inches or another unit but px: the game ignores the unit, so the
/// level is not the size the author drew. Said first, with the size to set in px; the findings that only
/// follow from the wrong size are held back, so they do not bury it.
class UnitCheck
{
public:
    /// The width or height carries a unit other than px.
    static bool applies(const DrawnLevel& drawn);
    /// The checks whose findings follow from a wrong level size.
    static std::set<Check> following();
    /// Adds the finding ahead of all others: an error when findings were held back, else a warning.
    static void report(const DrawnLevel& drawn, MapReport& report);
    /// The unit after the number, blanks trimmed ("" for a bare number).
    static std::string unitOf(const std::string& size);

private:
    /// The size in px the author most likely meant: the viewBox's when it has one, else the unit converted
    /// as Inkscape does (96 px to the inch); 0 when unknown.
    static double meantPixels(const DrawnLevel& drawn, bool width);
};
