#include "mapcheck/PreviewRenderer.hpp"

#include "actors/Player.hpp"
#include "core/Camera.hpp"
#include "core/DataFolder.hpp"
#include "core/RenderWindowUser.hpp"
#include "game/nav/LevelGraph.hpp"
#include "game/rounds/ZombieSpawnPoint.hpp"
#include "hud/HudFont.hpp"
#include "mapcheck/Format.hpp"
#include "mapcheck/LevelNavigation.hpp"
#include "mapcheck/LoadedLevel.hpp"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

const sf::Color PreviewRenderer::WALL_CELL(255, 40, 40, 90);
const sf::Color PreviewRenderer::DOOR_CELL(255, 150, 0, 140);
const sf::Color PreviewRenderer::PATH_BOUGHT(255, 230, 0, 230);
const sf::Color PreviewRenderer::PATH_CLOSED(0, 220, 255, 230);
const sf::Color PreviewRenderer::PLAYER_START(40, 230, 60, 255);
const sf::Color PreviewRenderer::OTHER_PLAYER(150, 170, 150, 255);
const sf::Color PreviewRenderer::ZOMBIE_SPAWN(200, 0, 200, 255);

namespace
{
constexpr float PATH_BOUGHT_PIXELS = 7.0f;
constexpr float PATH_CLOSED_PIXELS = 3.0f;
constexpr float MARKER_RADIUS = 18.0f;

/// Puts the camera back as it was, whatever happens while the preview borrows it.
class CameraKeeper
{
public:
    CameraKeeper() : saved_(*Camera::instance()) {}
    ~CameraKeeper() { static_cast<sf::View&>(*Camera::instance()) = saved_; }
    CameraKeeper(const CameraKeeper&) = delete;
    CameraKeeper& operator=(const CameraKeeper&) = delete;

private:
    sf::View saved_;
};

void addQuad(sf::VertexArray& quads, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Vector2f d,
             sf::Color colour)
{
    for (const sf::Vector2f& corner : {a, b, c, d})
        quads.append(sf::Vertex(corner, colour));
}
} // namespace

bool PreviewRenderer::render(const LoadedLevel& level, const LevelNavigation& navigation,
                             sf::Vector2f levelSize, const std::vector<sf::Vector2f>& unusedPlayerSpawns,
                             const std::string& path, const Style& style, std::string& problem)
{
    if (!(levelSize.x > 0.0f && levelSize.y > 0.0f))
        levelSize = {FALLBACK_WIDTH, FALLBACK_HEIGHT};
    if (levelSize.x > MAX_LEVEL_SIDE || levelSize.y > MAX_LEVEL_SIDE)
    {
        problem = "the level is " + formatSize(levelSize.x, levelSize.y) + " px; previews stop at " +
                  formatNumber(MAX_LEVEL_SIDE) + " px a side";
        return false;
    }
    const float longest = std::max(levelSize.x, levelSize.y);
    const float drawnSide = static_cast<float>(std::min(MAX_SIDE, sf::Texture::getMaximumSize()));
    // Drawn as large as it may be, then averaged down to the size asked for.
    const float drawnScale = std::min(1.0f, drawnSide / longest);
    const float scale =
        std::min(drawnScale, static_cast<float>(std::min(style.longestSide, MAX_SIDE)) / longest);
    const auto pixels = [&levelSize](float at)
    {
        return sf::Vector2u(std::max(1u, static_cast<unsigned>(std::ceil(levelSize.x * at))),
                            std::max(1u, static_cast<unsigned>(std::ceil(levelSize.y * at))));
    };
    const sf::Vector2u drawnSize = pixels(drawnScale);
    const sf::Vector2u size = pixels(scale);

    sf::RenderTexture drawn;
    if (!drawn.create(drawnSize.x, drawnSize.y))
    {
        problem = "could not make a " + std::to_string(drawnSize.x) + " x " + std::to_string(drawnSize.y) +
                  " image";
        return false;
    }
    drawLevel(drawn, level, levelSize);
    if (!style.plain)
        drawOverlays(drawn, level, navigation, unusedPlayerSpawns, 1.0f / scale);
    drawn.display();
    sf::Image image = drawn.getTexture().copyToImage();
    if (drawnSize != size)
        image = shrink(image, size);
    if (!style.plain && !addLegend(image, problem))
        return false;
    if (!image.saveToFile(path))
    {
        problem = "could not write the image " + path;
        return false;
    }
    return true;
}

void PreviewRenderer::drawLevel(sf::RenderTexture& target, const LoadedLevel& level, sf::Vector2f levelSize)
{
    CameraKeeper keeper;
    Camera* camera = Camera::instance();
    camera->setCenter(levelSize / 2.0f);
    camera->setSize(levelSize);
    target.setView(*camera);
    target.clear(sf::Color::Black);
    // Sprites follow their bodies at each update, which the game runs before its first drawing; placing every
    // object where it already is does the same without running a frame.
    Scene* scene = level.getScene();
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        scene->getObject(i)->setPosition(scene->getObject(i)->getPosition());
    RenderWindowUser* drawer = RenderWindowUser::instance();
    drawer->setDrawTarget(&target);
    scene->draw();
    drawer->setDrawTarget(nullptr);
}

void PreviewRenderer::drawOverlays(sf::RenderTarget& target, const LoadedLevel& level,
                                   const LevelNavigation& navigation,
                                   const std::vector<sf::Vector2f>& unusedPlayerSpawns, float unit)
{
    drawCells(target, navigation);
    for (const SpawnRoute& route : navigation.getRoutes())
        drawPath(target, route.boughtPath, PATH_BOUGHT_PIXELS * unit, PATH_BOUGHT);
    for (const SpawnRoute& route : navigation.getRoutes())
        drawPath(target, route.closedPath, PATH_CLOSED_PIXELS * unit, PATH_CLOSED);
    drawSpawns(target, level, unusedPlayerSpawns, unit);
}

bool PreviewRenderer::addLegend(sf::Image& image, std::string& problem)
{
    // Without the font the swatches still show; their meaning is in the authoring guide.
    sf::Font font;
    const bool lettered = font.loadFromFile(DataFolder::instance()->resolve(HUD_FONT_FILE));
    const sf::Vector2u size = image.getSize();
    const unsigned height = legendHeight(size.x, lettered ? &font : nullptr);
    sf::RenderTexture legend;
    if (!legend.create(size.x, height))
    {
        problem =
            "could not make a " + std::to_string(size.x) + " x " + std::to_string(size.y + height) + " image";
        return false;
    }
    legend.clear(sf::Color::Black);
    drawLegend(legend, 0.0f, size.x, lettered ? &font : nullptr);
    legend.display();
    sf::Image whole;
    whole.create(size.x, size.y + height, sf::Color::Black);
    whole.copy(image, 0, 0);
    whole.copy(legend.getTexture().copyToImage(), 0, size.y);
    image = whole;
    return true;
}

sf::Image PreviewRenderer::shrink(const sf::Image& image, sf::Vector2u size)
{
    const sf::Vector2u from = image.getSize();
    const sf::Uint8* source = image.getPixelsPtr();
    std::vector<sf::Uint8> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    // The first source column or row of each target one; the last entry closes the last.
    const auto starts = [](unsigned fromLength, unsigned toLength)
    {
        std::vector<unsigned> first(toLength + 1);
        for (unsigned i = 0; i <= toLength; ++i)
            first[i] = static_cast<unsigned>(static_cast<std::uint64_t>(i) * fromLength / toLength);
        return first;
    };
    const std::vector<unsigned> columns = starts(from.x, size.x);
    const std::vector<unsigned> rows = starts(from.y, size.y);
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
        {
            const unsigned left = columns[x];
            const unsigned right = std::max(columns[x + 1], left + 1);
            const unsigned top = rows[y];
            const unsigned bottom = std::max(rows[y + 1], top + 1);
            std::uint64_t sums[4] = {};
            for (unsigned sy = top; sy < bottom; ++sy)
                for (unsigned sx = left; sx < right; ++sx)
                    for (unsigned c = 0; c < 4; ++c)
                        sums[c] += source[(static_cast<std::size_t>(sy) * from.x + sx) * 4 + c];
            const std::uint64_t count = static_cast<std::uint64_t>(right - left) * (bottom - top);
            for (unsigned c = 0; c < 4; ++c)
                pixels[(static_cast<std::size_t>(y) * size.x + x) * 4 + c] =
                    static_cast<sf::Uint8>((sums[c] + count / 2) / count);
        }
    sf::Image shrunk;
    shrunk.create(size.x, size.y, pixels.data());
    return shrunk;
}

void PreviewRenderer::drawCells(sf::RenderTarget& target, const LevelNavigation& navigation)
{
    const LevelGraph* graph = LevelGraph::instance();
    const float w = graph->getCellWidth();
    const float h = graph->getCellHeight();
    const std::vector<bool>& stillBlocked = navigation.getBlockedWithDoorsBought();
    sf::VertexArray quads(sf::Quads);
    for (int row = 0; row < graph->getRows(); ++row)
        for (int column = 0; column < graph->getColumns(); ++column)
        {
            if (!graph->isBlocked(column, row))
                continue;
            const std::size_t cell = static_cast<std::size_t>(row) * graph->getColumns() + column;
            const bool wall = cell < stillBlocked.size() && stillBlocked[cell];
            const sf::Vector2f corner(column * w, row * h);
            addQuad(quads, corner, corner + sf::Vector2f(w, 0.0f), corner + sf::Vector2f(w, h),
                    corner + sf::Vector2f(0.0f, h), wall ? WALL_CELL : DOOR_CELL);
        }
    target.draw(quads);
}

void PreviewRenderer::drawPath(sf::RenderTarget& target, const std::vector<sf::Vector2f>& path,
                               float thickness, sf::Color colour)
{
    sf::VertexArray quads(sf::Quads);
    for (std::size_t i = 1; i < path.size(); ++i)
    {
        const sf::Vector2f a = path[i - 1];
        const sf::Vector2f b = path[i];
        const sf::Vector2f along = b - a;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        if (length <= 0.0f)
            continue;
        // Stretched by half the thickness at both ends so that the joints close.
        const sf::Vector2f forward = along / length * (thickness / 2.0f);
        const sf::Vector2f side(-forward.y, forward.x);
        addQuad(quads, a - forward + side, b + forward + side, b + forward - side, a - forward - side,
                colour);
    }
    target.draw(quads);
}

void PreviewRenderer::drawSpawns(sf::RenderTarget& target, const LoadedLevel& level,
                                 const std::vector<sf::Vector2f>& unusedPlayerSpawns, float unit)
{
    const auto marker = [&](sf::Vector2f at, sf::Color colour)
    {
        sf::CircleShape circle(MARKER_RADIUS);
        circle.setOrigin(MARKER_RADIUS, MARKER_RADIUS);
        circle.setPosition(at);
        circle.setFillColor(sf::Color(colour.r, colour.g, colour.b, 160));
        circle.setOutlineColor(colour);
        circle.setOutlineThickness(-2.0f * unit);
        target.draw(circle);
    };
    for (const ZombieSpawnPoint* point : level.getSpawnPoints())
        marker(point->getPosition(), ZOMBIE_SPAWN);
    for (const sf::Vector2f at : unusedPlayerSpawns)
        marker(at, OTHER_PLAYER);
    if (const Player* player = level.getPlayer())
        marker(player->getPosition(), PLAYER_START);
}

namespace
{
struct LegendRow
{
    sf::Color colour;
    const char* text;
};

const LegendRow LEGEND[] = {
    {PreviewRenderer::PLAYER_START, "player start"},
    {PreviewRenderer::OTHER_PLAYER, "unused player spawn"},
    {PreviewRenderer::ZOMBIE_SPAWN, "zombie spawn"},
    {PreviewRenderer::PATH_BOUGHT, "path, every door bought"},
    {PreviewRenderer::PATH_CLOSED, "path, doors closed"},
    {PreviewRenderer::WALL_CELL, "blocked cell"},
    {PreviewRenderer::DOOR_CELL, "cell of a closed door"},
};
constexpr float LEGEND_LINE = 18.0f;
constexpr float LEGEND_MARGIN = 6.0f;
constexpr float LEGEND_SWATCH = 12.0f;
constexpr float LEGEND_GAP = 16.0f;
constexpr unsigned LEGEND_TEXT_SIZE = 12;

/// Room for a swatch and the longest text.
float legendItemWidth(const sf::Font* font)
{
    float widest = 0.0f;
    if (font)
        for (const LegendRow& row : LEGEND)
            widest = std::max(widest, sf::Text(row.text, *font, LEGEND_TEXT_SIZE).getLocalBounds().width);
    return LEGEND_SWATCH + (font ? LEGEND_MARGIN : 0.0f) + widest + LEGEND_GAP;
}

unsigned legendColumns(unsigned width, const sf::Font* font)
{
    const unsigned fit =
        static_cast<unsigned>((static_cast<float>(width) - LEGEND_MARGIN) / legendItemWidth(font));
    return std::max(1u, std::min<unsigned>(fit, std::size(LEGEND)));
}
} // namespace

unsigned PreviewRenderer::legendHeight(unsigned width, const sf::Font* font)
{
    const unsigned columns = legendColumns(width, font);
    const unsigned rows = (static_cast<unsigned>(std::size(LEGEND)) + columns - 1) / columns;
    return static_cast<unsigned>(rows * LEGEND_LINE + 2.0f * LEGEND_MARGIN);
}

void PreviewRenderer::drawLegend(sf::RenderTarget& target, float top, unsigned width, const sf::Font* font)
{
    const unsigned columns = legendColumns(width, font);
    const float itemWidth = legendItemWidth(font);
    for (std::size_t i = 0; i < std::size(LEGEND); ++i)
    {
        const float x = LEGEND_MARGIN + static_cast<float>(i % columns) * itemWidth;
        const float y = top + LEGEND_MARGIN + static_cast<float>(i / columns) * LEGEND_LINE;
        sf::RectangleShape swatch({LEGEND_SWATCH, LEGEND_SWATCH});
        swatch.setPosition(x, y + 2.0f);
        swatch.setFillColor(sf::Color(LEGEND[i].colour.r, LEGEND[i].colour.g, LEGEND[i].colour.b, 255));
        target.draw(swatch);
        if (!font)
            continue;
        sf::Text text(LEGEND[i].text, *font, LEGEND_TEXT_SIZE);
        text.setPosition(x + LEGEND_SWATCH + LEGEND_MARGIN, y);
        text.setFillColor(sf::Color::White);
        target.draw(text);
    }
}
