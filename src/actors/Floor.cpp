/*
 * A textured rectangle with no body. Load stretches its picture over the floor's size and notes
 * whether the picture is opaque. The first draw made with a scene finds the tiles that later
 * floors hide, and every draw hands the tiles to drawTiled.
 */
#include "actors/Floor.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/LevelPiece.hpp"
#include "core/ImageManager.hpp"
#include "objects/DrawDepth.hpp"

#include <cmath>

namespace
{
bool whole(float value) { return std::floor(value) == value; }
} // namespace

Floor::Floor() = default;

void Floor::setSizeAndTexture(float w, float h, const std::string& path)
{
    width_ = w;
    height_ = h;
    texturePath_ = path;
}

void Floor::load()
{
    Picture* picture = ImageManager::instance()->get(texturePath_);
    picture->setSmooth(false);
    opaque_ = picture->isOpaque();
    setStretchedImage(*this, *picture, width_, height_);
    setDepth(DrawDepth::FLOOR);
}

bool Floor::isTiledAtWholePixels() const
{
    const sf::Sprite* sprite = getSprite();
    const sf::Vector2f position = getPosition();
    if (!sprite || !(width_ > 0.0f) || !(height_ > 0.0f) || !whole(position.x) || !whole(position.y) ||
        !whole(width_) || !whole(height_))
        return false;
    // The scale drawTiled works out, computed the same way.
    const sf::IntRect rect = sprite->getTextureRect();
    const sf::Vector2f stretch = sprite->getScale();
    // This is the same ratio drawTiled uses as its scale. An exact 1 means tiles at picture size,
    // for example 64 texels stretched by 10 over 640.
    return rect.left == 0 && rect.top == 0 && static_cast<float>(rect.width) * stretch.x / width_ == 1.0f &&
           static_cast<float>(rect.height) * stretch.y / height_ == 1.0f;
}

bool Floor::hidesWhatIsUnder() const
{
    return opaque_ && isTiledAtWholePixels() && isVisible() && !isDead() && getSprite()->getColor().a == 255;
}

void Floor::draw()
{
    // Before the floor has a scene nothing is searched and the flag stays off, so the next draw
    // tries again.
    if (skippingHiddenTiles_ && !hiddenTilesFound_ && getScene())
    {
        hiddenTiles_.find(*this, *getScene());
        hiddenTilesFound_ = true;
    }
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width_, height_,
              skippingHiddenTiles_ ? &hiddenTiles_ : nullptr, opaque_);
}
