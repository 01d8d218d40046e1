/*
 * Builds a static solid box body of the set size at load and draws the stone texture tiled across
 * it. Every contact goes to stopBullet, so bullets end on the wall.
 */
#include "actors/Wall.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/LevelPiece.hpp"
#include "actors/StopBullet.hpp"
#include "core/ImageManager.hpp"
#include "objects/DrawDepth.hpp"

Wall::Wall() = default;

// Only the stored size changes: a body that load already built keeps its old shape.
void Wall::setSize(float w, float h)
{
    width_ = w;
    height_ = h;
}

void Wall::load()
{
    Picture* picture = ImageManager::instance()->get(WALL_TEXTURE);
    // Tiled texels stay sharp.
    picture->setSmooth(false);
    opaque_ = picture->isOpaque();
    setStretchedImage(*this, *picture, width_, height_);
    setDepth(DrawDepth::LEVEL_PIECE);
    createBody(levelPieceBodyDef());
    createFixture(boxShape(width_, height_), FixtureDef::solid(CATEGORY_SOLID, MASK_ALL));
}

void Wall::draw()
{
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width_, height_, nullptr, opaque_);
    drawDebugShapes();
}

void Wall::onContact(Object* other, b2Fixture*, b2Contact* contact) { stopBullet(other, contact); }
