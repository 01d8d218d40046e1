/*
 * Draws a rectangle as a grid of tiles of the sprite's picture. The grid starts at the first tile
 * near the camera's left and top edges and stops past the rectangle or the view. Each tile is
 * culled by the camera and by the hidden-tile list before it is drawn, and the last column and row
 * are cut to fit. The sprite's state is restored afterwards.
 */
#include "actors/DrawTiled.hpp"

#include "actors/HiddenTiles.hpp"
#include "core/Camera.hpp"
#include "core/RenderWindowUser.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>

namespace
{
struct FirstTile
{
    float start;
    long index;
};

/// First tile at or before the visible edge, so that far-away tiles cost nothing.
FirstTile firstVisible(float start, float step, float viewEdge)
{
    if (viewEdge <= start)
        return {start, 0};
    // Keeps one tile of margin before the edge. For example, start 0, step 63 and edge 500 skip
    // floor(7.9) - 1 = 6 tiles, so drawing starts at 378. The negated test also sends NaN to the
    // first tile.
    const double skipped = std::floor((static_cast<double>(viewEdge) - start) / step) - 1.0;
    if (!(skipped > 0.0))
        return {start, 0};
    return {static_cast<float>(start + skipped * step), static_cast<long>(skipped)};
}
} // namespace

void drawTiled(sf::Sprite& sprite, float x, float y, float width, float height, const HiddenTiles* hidden,
               bool opaque)
{
    if (!(width > 0.0f) || !(height > 0.0f))
        return;
    const sf::Vector2f savedScale = sprite.getScale();
    const sf::IntRect savedRect = sprite.getTextureRect();
    const float drawnW = static_cast<float>(savedRect.width) * savedScale.x;
    const float drawnH = static_cast<float>(savedRect.height) * savedScale.y;
    // The sprite is stretched over the rectangle, so drawnW equals width here and the scale
    // returns to the picture's own size. For example, 64 texels stretched by 10 over 640 give a
    // scale of 1.
    const sf::Vector2f scale(drawnW / width, drawnH / height);
    sprite.setScale(scale);
    // Neighbouring tiles overlap by one pixel; an image one pixel wide still advances.
    const float tileW = std::max(static_cast<float>(savedRect.width) * scale.x - 1.0f, 1.0f);
    const float tileH = std::max(static_cast<float>(savedRect.height) * scale.y - 1.0f, 1.0f);
    const float right = x + width;
    const float bottom = y + height;

    const Camera* camera = Camera::instance();
    const sf::Vector2f centre = camera->getCenter();
    const sf::Vector2f half = camera->getHalfSize();
    const float viewRight = centre.x + half.x;
    const float viewBottom = centre.y + half.y;
    RenderWindowUser* window = RenderWindowUser::instance();

    const FirstTile firstColumn = firstVisible(x, tileW, centre.x - half.x);
    const FirstTile firstRow = firstVisible(y, tileH, centre.y - half.y);
    long column = firstColumn.index;
    for (float tx = firstColumn.start; tx < right && tx < viewRight; tx += tileW, ++column)
    {
        long row = firstRow.index;
        for (float ty = firstRow.start; ty < bottom && ty < viewBottom; ty += tileH, ++row)
        {
            if (!camera->intersects(tx, ty, tx + tileW, ty + tileH))
                continue;
            if (hidden && hidden->isHidden(column, row))
                continue;
            sprite.setPosition(tx, ty);
            sf::IntRect rect = savedRect;
            // At scale 1 the last tile is cut to what remains: with right at 640 and tx at 630, 10
            // texels are left.
            if (tx + tileW > right)
                rect.width = static_cast<int>(right - tx) - rect.left;
            if (ty + tileH > bottom)
                rect.height = static_cast<int>(bottom - ty) - rect.top;
            sprite.setTextureRect(rect);
            window->drawSprite(&sprite, opaque);
            // The full sub-rectangle is put back so that the cut does not carry into the next
            // tile.
            sprite.setTextureRect(savedRect);
        }
    }
    sprite.setPosition(x, y);
    sprite.setScale(savedScale);
}
