#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

class LevelNavigation;
class LoadedLevel;

/// Draws a loaded level the way the game draws it, the whole level at once and without the HUD, into an
/// image, with the navigation grid's blocked cells, the zombie spawns' paths to the player's start and the
/// spawn points on top, and a legend in a strip below; or, plain, the level alone (the menu's pictures).
class PreviewRenderer
{
public:
    /// Longest side of the image; larger levels are scaled down to fit.
    static constexpr unsigned MAX_SIDE = 4096;
    /// Smallest longest side that can be asked for: below it the level is a smudge.
    static constexpr unsigned MIN_SIDE = 16;

    struct Style
    {
        /// The level's longest side in the image, at most MAX_SIDE; a level is never drawn larger than it is.
        unsigned longestSide = MAX_SIDE;
        /// The level alone: no overlays, no legend.
        bool plain = false;
    };
    /// Largest level side drawn: the camera covers the whole level, so every texture tile of it is drawn.
    static constexpr float MAX_LEVEL_SIDE = 16384.0f;
    /// Drawn when the level gives no size of its own.
    static constexpr float FALLBACK_WIDTH = 800.0f;
    static constexpr float FALLBACK_HEIGHT = 600.0f;

    static const sf::Color WALL_CELL;
    static const sf::Color DOOR_CELL;
    static const sf::Color PATH_BOUGHT;
    static const sf::Color PATH_CLOSED;
    static const sf::Color PLAYER_START;
    static const sf::Color OTHER_PLAYER;
    static const sf::Color ZOMBIE_SPAWN;

    /// Draws the level of the given size in world units into a PNG; false with the reason when that fails.
    /// unusedPlayerSpawns: markers after the first, which the game ignores.
    static bool render(const LoadedLevel& level, const LevelNavigation& navigation, sf::Vector2f levelSize,
                       const std::vector<sf::Vector2f>& unusedPlayerSpawns, const std::string& path,
                       const Style& style, std::string& problem);

    /// Height of the legend strip below the level: as many rows as the image's width needs.
    static unsigned legendHeight(unsigned width, const sf::Font* font);

    /// Each pixel of the smaller image is the mean of the pixels whose top-left corners fall in it: textures
    /// drawn much smaller than they are alias, which a picture drawn large and averaged down does not.
    static sf::Image shrink(const sf::Image& image, sf::Vector2u size);

private:
    /// The whole level through the game's camera, which is put back afterwards.
    static void drawLevel(sf::RenderTexture& target, const LoadedLevel& level, sf::Vector2f levelSize);
    /// unit: world units per pixel of the finished image.
    static void drawOverlays(sf::RenderTarget& target, const LoadedLevel& level,
                             const LevelNavigation& navigation,
                             const std::vector<sf::Vector2f>& unusedPlayerSpawns, float unit);
    /// The legend strip below the image.
    static bool addLegend(sf::Image& image, std::string& problem);
    static void drawCells(sf::RenderTarget& target, const LevelNavigation& navigation);
    static void drawPath(sf::RenderTarget& target, const std::vector<sf::Vector2f>& path, float thickness,
                         sf::Color colour);
    static void drawSpawns(sf::RenderTarget& target, const LoadedLevel& level,
                           const std::vector<sf::Vector2f>& unusedPlayerSpawns, float unit);
    static void drawLegend(sf::RenderTarget& target, float top, unsigned width, const sf::Font* font);
};
