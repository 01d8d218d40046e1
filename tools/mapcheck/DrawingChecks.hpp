#pragma once

#include <string>

class DrawnLevel;
class MapReport;
struct DrawnElement;

/// Warnings about what the game silently skips or reads differently from Inkscape: the root's size, layer
/// labels and transforms, elements it never reads, type words, parameters and geometry.
class DrawingChecks
{
public:
    static void run(const DrawnLevel& drawn, MapReport& report);

private:
    static void checkRoot(const DrawnLevel& drawn, MapReport& report);
    static void checkSize(const DrawnLevel& drawn, const std::string& name, MapReport& report);
    static void checkLayers(const DrawnLevel& drawn, MapReport& report);
    static void checkSkipped(const DrawnLevel& drawn, MapReport& report);
    static void checkTypeWord(const DrawnElement& element, MapReport& report);
    /// The one word of a rules element.
    static void checkLevelRules(const DrawnElement& element, MapReport& report);
    static void checkParameters(const DrawnElement& element, MapReport& report);
    static void checkGeometry(const DrawnLevel& drawn, const DrawnElement& element, MapReport& report);
    static void checkOverlaps(const DrawnLevel& drawn, MapReport& report);
};
