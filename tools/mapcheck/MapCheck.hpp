#pragma once

#include "mapcheck/DrawnLevel.hpp"
#include "mapcheck/LevelNavigation.hpp"
#include "mapcheck/LoadedLevel.hpp"
#include "mapcheck/PreviewRenderer.hpp"

#include <memory>
#include <string>
#include <vector>

class MapReport;

/// Checks one level file: reads the drawing, loads it with the game's loader, runs every check and writes
/// the summary. The level stays loaded afterwards for the object listing and the preview.
class MapCheck
{
public:
    enum Status
    {
        PLAYABLE = 0,
        HAS_ERRORS = 1,
        UNREADABLE = 2,
    };

    /// Throws the game's Exception when its own weapon or zombie definitions cannot be read.
    Status run(const std::string& path, MapReport& report);

    /// Whether the game's loader got to read the level at all.
    bool hasLevel() const { return level_.getScene() != nullptr; }
    /// The objects the game created, one line each (see ObjectListing); empty before a successful read.
    std::vector<std::string> listing() const;
    /// False with the reason when there is nothing to draw or the image cannot be written.
    bool renderPreview(const std::string& imagePath, std::string& problem,
                       const PreviewRenderer::Style& style = {}) const;

private:
    static void checkGameData();
    /// Loads the level, reading on past whatever stops the game; false when nothing usable was loaded.
    bool loadLevel(const std::string& path, MapReport& report);
    sf::Vector2f levelSize() const;
    std::vector<sf::Vector2f> unusedPlayerSpawns() const;

    DrawnLevel drawn_;
    LoadedLevel level_;
    std::unique_ptr<LevelNavigation> navigation_;
    std::vector<bool> removed_;
};
