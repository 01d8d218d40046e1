#include "actors/Wall.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/LevelPiece.hpp"
#include "actors/StopBullet.hpp"
#include "core/ImageManager.hpp"
#include "objects/DrawDepth.hpp"

Wall::Wall() = default;

void Wall::setSize(float w, float h)
{
    width = w;
    height = h;
}

void Wall::load()
{
    Picture* picture = ImageManager::instance()->get(WALL_TEXTURE);
    // Tiled texels stay sharp.
    picture->setSmooth(false);
    setStretchedImage(*this, *picture, width, height);
    setDepth(DrawDepth::LEVEL_PIECE);
    createBody(levelPieceBodyDef());
    createFixture(boxShape(width, height), FixtureSpec::solid(CATEGORY_SOLID, MASK_ALL));
}

void Wall::draw()
{
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width, height);
    drawDebugShapes();
}

void Wall::onContact(Object* other, b2Fixture*, b2Contact* contact) { stopBullet(other, contact); }
