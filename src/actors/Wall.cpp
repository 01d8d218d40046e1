#include "actors/Wall.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/StopBullet.hpp"
#include "core/ImageManager.hpp"

namespace
{
constexpr int WALL_DEPTH = -5;
}

b2BodyDef levelPieceBodyDef()
{
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.linearDamping = 10.0f;
    definition.angularDamping = 1.0f;
    return definition;
}

void setStretchedImage(Object& object, const Picture& picture, float width, float height)
{
    object.setImage(picture);
    const sf::Vector2u size = picture.getSize();
    object.getSprite()->setScale(width / static_cast<float>(size.x), height / static_cast<float>(size.y));
}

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
    setDepth(WALL_DEPTH);
    createBody(levelPieceBodyDef());
    createFixture(boxShape(width, height), 0.0f, 0.0f, 0.0f, false, CATEGORY_SOLID, MASK_ALL);
}

void Wall::draw()
{
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width, height);
    drawDebugShapes();
}

void Wall::onContact(Object* other, b2Fixture*, b2Contact* contact) { stopBullet(other, contact); }
