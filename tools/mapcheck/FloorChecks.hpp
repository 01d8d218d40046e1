#pragma once

class LoadedLevel;
class MapReport;
class ObjectPlaces;

/// Floors as the game tiles them: each from its own top-left corner, at its picture's size.
class FloorChecks
{
public:
    /// Two floors of one texture that touch or overlap show a seam unless their corners lie a whole number
    /// of tiles apart.
    static void run(const LoadedLevel& level, const ObjectPlaces& places, MapReport& report);
};
