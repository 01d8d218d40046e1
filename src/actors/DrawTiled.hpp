#pragma once

class HiddenTiles;

namespace sf
{
class Sprite;
}

/// Repeats the sprite at its image's own size over the rectangle with a one-pixel overlap,
/// cutting the last column and row, and skipping tiles outside the camera and those hidden (counted
/// from the rectangle's top-left tile). Opaque: every texel of the sprite's picture is (see
/// RenderWindowUser::drawSprite). The sprite's scale, sub-rectangle and position are as before on return.
void drawTiled(sf::Sprite& sprite, float x, float y, float width, float height,
               const HiddenTiles* hidden = nullptr, bool opaque = false);
