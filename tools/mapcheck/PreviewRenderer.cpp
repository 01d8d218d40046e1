/*
 * Renders a loaded level into an off-screen texture and saves it as an image. render sizes the
 * image from the level's world size, then draws the scene through the game's camera and draw
 * target. It then layers blocked cells, route paths, spawn markers and a legend strip on top. The
 * level and its overlays share one view mapped onto the top part of the texture, while the legend
 * uses the texture's default pixel view below it. legendHeight and drawLegend both go through
 * legendColumns, so the strip reserved before drawing and the rows drawn into it agree.
 */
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

// Overlay colours are partly transparent so the level shows through; the legend draws the same
// colours at full opacity.
const sf::Color PreviewRenderer::WALL_CELL(255, 40, 40, 90);
const sf::Color PreviewRenderer::DOOR_CELL(255, 150, 0, 140);
const sf::Color PreviewRenderer::PATH_BOUGHT(255, 230, 0, 230);
const sf::Color PreviewRenderer::PATH_CLOSED(0, 220, 255, 230);
const sf::Color PreviewRenderer::PLAYER_START(40, 230, 60, 255);
const sf::Color PreviewRenderer::OTHER_PLAYER(150, 170, 150, 255);
const sf::Color PreviewRenderer::ZOMBIE_SPAWN(200, 0, 200, 255);

namespace
{
// Path widths in image pixels; render multiplies them by world units per pixel, so a path keeps
// this width whatever the scale.
constexpr float PATH_BOUGHT_PIXELS = 7.0f;
constexpr float PATH_CLOSED_PIXELS = 3.0f;
// In world units and never multiplied by the unit, so markers shrink along with the level in a
// scaled-down image.
constexpr float MARKER_RADIUS = 18.0f;

/// Puts the camera back as it was, whatever happens while the preview borrows it.
class CameraKeeper
{
public:
    // Copies the camera's view when made; the destructor assigns it back through the sf::View
    // base, so every return of render after the keeper exists restores the camera.
    CameraKeeper() : saved_(*Camera::instance()) {}
    ~CameraKeeper() { static_cast<sf::View&>(*Camera::instance()) = saved_; }
    CameraKeeper(const CameraKeeper&) = delete;
    CameraKeeper& operator=(const CameraKeeper&) = delete;

private:
    sf::View saved_;
};

// Appends the four corners in the order given; sf::Quads joins each four vertices into one quad,
// so corners must go around the outline, not across it.
void addQuad(sf::VertexArray& quads, sf::Vector2f a, sf::Vector2f b, sf::Vector2f c, sf::Vector2f d,
             sf::Color colour)
{
    for (const sf::Vector2f& corner : {a, b, c, d})
        quads.append(sf::Vertex(corner, colour));
}
} // namespace

// Returns false with problem filled at the first failure (oversized level, texture creation,
// saving); on success problem is left as it was.
bool PreviewRenderer::render(const LoadedLevel& level, const LevelNavigation& navigation,
                             sf::Vector2f levelSize, const std::vector<sf::Vector2f>& unusedPlayerSpawns,
                             const std::string& path, std::string& problem)
{
    // Written as a negated test so NaN sizes, which fail every comparison, also fall back.
    if (!(levelSize.x > 0.0f && levelSize.y > 0.0f))
        levelSize = {FALLBACK_WIDTH, FALLBACK_HEIGHT};
    // Tested after the fallback, so the 800 x 600 fallback always passes.
    if (levelSize.x > MAX_LEVEL_SIDE || levelSize.y > MAX_LEVEL_SIDE)
    {
        problem = "the level is " + formatSize(levelSize.x, levelSize.y) + " px; previews stop at " +
                  formatNumber(MAX_LEVEL_SIDE) + " px a side";
        return false;
    }
    const float longest = std::max(levelSize.x, levelSize.y);
    // Capped by the largest texture the graphics driver allows as well as by MAX_SIDE.
    const float side = static_cast<float>(std::min(MAX_SIDE, sf::Texture::getMaximumSize()));
    // Never above 1, so small levels are drawn at their own size; e.g. an 8192 x 2048 level with
    // side 4096 gives scale 0.5.
    const float scale = std::min(1.0f, side / longest);
    // Rounded up and kept at least one pixel, so the 8192 x 2048 example becomes 4096 x 1024.
    const unsigned width = std::max(1u, static_cast<unsigned>(std::ceil(levelSize.x * scale)));
    const unsigned height = std::max(1u, static_cast<unsigned>(std::ceil(levelSize.y * scale)));

    // Without the font the swatches still show; their meaning is in the authoring guide.
    sf::Font font;
    const bool lettered = font.loadFromFile(DataFolder::instance()->resolve(HUD_FONT_FILE));
    // The legend needs the final width and the font, so it is measured before the texture is made.
    const unsigned legend = legendHeight(width, lettered ? &font : nullptr);

    sf::RenderTexture image;
    // One texture holds the level and, below it, the legend strip.
    if (!image.create(width, height + legend))
    {
        problem =
            "could not make a " + std::to_string(width) + " x " + std::to_string(height + legend) + " image";
        return false;
    }
    // Made before the camera is changed, so the saved view is the game's own.
    CameraKeeper keeper;
    Camera* camera = Camera::instance();
    camera->setCenter(levelSize / 2.0f);
    camera->setSize(levelSize);
    sf::View levelView = *camera;
    // Keeps the level in the top height / (height + legend) share of the texture so it is not
    // stretched over the legend; e.g. height 1024 with a 48 px legend gives 1024 / 1072.
    levelView.setViewport(
        {0.0f, 0.0f, 1.0f, static_cast<float>(height) / static_cast<float>(height + legend)});
    image.setView(levelView);
    image.clear(sf::Color::Black);

    // Sprites follow their bodies at each update, which the game runs before its first drawing; placing every
    // object where it already is does the same without running a frame.
    Scene* scene = level.getScene();
    for (std::size_t i = 0; i < scene->getObjectCount(); ++i)
        scene->getObject(i)->setPosition(scene->getObject(i)->getPosition());
    RenderWindowUser* drawer = RenderWindowUser::instance();
    // Scene drawing goes to this texture only while it is set, and is reset before the texture is
    // destroyed at return.
    drawer->setDrawTarget(&image);
    scene->draw();
    drawer->setDrawTarget(nullptr);

    // World units per image pixel; at scale 0.5 it is 2, so a bought path is 14 world units wide
    // and shows 7 pixels wide.
    const float unit = 1.0f / scale;
    // Draw order sets what covers what: cells first, bought paths, then closed paths over them,
    // then the markers on top.
    drawCells(image, navigation);
    for (const SpawnRoute& route : navigation.getRoutes())
        drawPath(image, route.boughtPath, PATH_BOUGHT_PIXELS * unit, PATH_BOUGHT);
    for (const SpawnRoute& route : navigation.getRoutes())
        drawPath(image, route.closedPath, PATH_CLOSED_PIXELS * unit, PATH_CLOSED);
    drawSpawns(image, level, unusedPlayerSpawns, unit);
    // The default view maps texture pixels one to one, so the legend below can be placed in pixels
    // starting at the level's height.
    image.setView(image.getDefaultView());
    drawLegend(image, static_cast<float>(height), width, lettered ? &font : nullptr);
    // The texture must be displayed before its pixels are copied out.
    image.display();

    // Image::saveToFile chooses the format from the path's extension.
    if (!image.getTexture().copyToImage().saveToFile(path))
    {
        problem = "could not write the image " + path;
        return false;
    }
    return true;
}

// Shades only blocked cells: those still blocked after every door is bought are walls, the rest
// are door cells. Cells index row-major as row * columns + column, and a cell past the end of the
// vector counts as a door cell. All quads go into one vertex array for a single draw.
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

// Each pair of consecutive points becomes a rectangle of the given width in world units; a path of
// fewer than two points draws nothing, and repeated points are skipped.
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
        // Perpendicular to the segment at half the width; e.g. a (0,0), b (10,0), thickness 4
        // gives forward (2,0), side (0,2) and corners (-2,2), (12,2), (12,-2), (-2,-2).
        const sf::Vector2f side(-forward.y, forward.x);
        addQuad(quads, a - forward + side, b + forward + side, b + forward - side, a - forward - side,
                colour);
    }
    target.draw(quads);
}

void PreviewRenderer::drawSpawns(sf::RenderTarget& target, const LoadedLevel& level,
                                 const std::vector<sf::Vector2f>& unusedPlayerSpawns, float unit)
{
    // Each marker is a circle centred on its point, its fill at alpha 160 and its outline in the
    // full colour.
    const auto marker = [&](sf::Vector2f at, sf::Color colour)
    {
        sf::CircleShape circle(MARKER_RADIUS);
        circle.setOrigin(MARKER_RADIUS, MARKER_RADIUS);
        circle.setPosition(at);
        circle.setFillColor(sf::Color(colour.r, colour.g, colour.b, 160));
        circle.setOutlineColor(colour);
        // A negative thickness draws the outline inside the circle, keeping the marker's radius;
        // times unit it is 2 image pixels wide.
        circle.setOutlineThickness(-2.0f * unit);
        target.draw(circle);
    };
    // Zombie spawns first, then unused player spawns, and the player start last so it shows on
    // top.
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

// Row order is the legend's reading order, filled left to right across columns and then down.
const LegendRow LEGEND[] = {
    {PreviewRenderer::PLAYER_START, "player start"},
    {PreviewRenderer::OTHER_PLAYER, "unused player spawn"},
    {PreviewRenderer::ZOMBIE_SPAWN, "zombie spawn"},
    {PreviewRenderer::PATH_BOUGHT, "path, every door bought"},
    {PreviewRenderer::PATH_CLOSED, "path, doors closed"},
    {PreviewRenderer::WALL_CELL, "blocked cell"},
    {PreviewRenderer::DOOR_CELL, "cell of a closed door"},
};
// Legend sizes are in image pixels.
constexpr float LEGEND_LINE = 18.0f;
constexpr float LEGEND_MARGIN = 6.0f;
constexpr float LEGEND_SWATCH = 12.0f;
constexpr float LEGEND_GAP = 16.0f;
constexpr unsigned LEGEND_TEXT_SIZE = 12;

/// Room for a swatch and the longest text.
float legendItemWidth(const sf::Font* font)
{
    // Without a font only the swatch and gap count: 12 + 16 = 28 pixels per item.
    float widest = 0.0f;
    if (font)
        for (const LegendRow& row : LEGEND)
            widest = std::max(widest, sf::Text(row.text, *font, LEGEND_TEXT_SIZE).getLocalBounds().width);
    return LEGEND_SWATCH + (font ? LEGEND_MARGIN : 0.0f) + widest + LEGEND_GAP;
}

unsigned legendColumns(unsigned width, const sf::Font* font)
{
    // Items that fit after the left margin, clamped to between one and the number of rows; e.g.
    // width 400 and items 150 wide give (400 - 6) / 150 = 2 columns.
    const unsigned fit =
        static_cast<unsigned>((static_cast<float>(width) - LEGEND_MARGIN) / legendItemWidth(font));
    return std::max(1u, std::min<unsigned>(fit, std::size(LEGEND)));
}
} // namespace

unsigned PreviewRenderer::legendHeight(unsigned width, const sf::Font* font)
{
    const unsigned columns = legendColumns(width, font);
    // Rows rounded up: seven items in 2 columns need 4 rows, which with margins is 4 * 18 + 12 =
    // 84 pixels.
    const unsigned rows = (static_cast<unsigned>(std::size(LEGEND)) + columns - 1) / columns;
    return static_cast<unsigned>(rows * LEGEND_LINE + 2.0f * LEGEND_MARGIN);
}

void PreviewRenderer::drawLegend(sf::RenderTarget& target, float top, unsigned width, const sf::Font* font)
{
    const unsigned columns = legendColumns(width, font);
    const float itemWidth = legendItemWidth(font);
    for (std::size_t i = 0; i < std::size(LEGEND); ++i)
    {
        // Item i goes to column i % columns and row i / columns, matching the rows legendHeight
        // reserved.
        const float x = LEGEND_MARGIN + static_cast<float>(i % columns) * itemWidth;
        const float y = top + LEGEND_MARGIN + static_cast<float>(i / columns) * LEGEND_LINE;
        sf::RectangleShape swatch({LEGEND_SWATCH, LEGEND_SWATCH});
        // Lowered 2 pixels to sit level with the text of its line.
        swatch.setPosition(x, y + 2.0f);
        // Opaque, so the swatch shows the colour the overlays blend from.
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
