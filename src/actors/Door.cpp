/*
 * A doorway that must be bought: a kinematic body with a solid box, plus a sensor box
 * SENSOR_MARGIN larger for the player's reach. It keeps the navigation rectangle it blocked, so
 * that unload hands back exactly that rectangle.
 */
#include "actors/Door.hpp"

#include "actors/LevelPiece.hpp"
#include "actors/StopBullet.hpp"
#include "core/ImageManager.hpp"
#include "game/nav/LevelGraph.hpp"
#include "objects/DrawDepth.hpp"

Door::Door() = default;

void Door::setSize(float w, float h)
{
    width_ = w;
    height_ = h;
}

void Door::load()
{
    setStretchedImage(*this, *ImageManager::instance()->get(DOOR_IMAGE), width_, height_);
    setDepth(DrawDepth::LEVEL_PIECE);
    createBody(levelPieceBodyDef());
    createFixture(boxShape(width_, height_), FixtureDef::solid(CATEGORY_SOLID, MASK_ALL));
    createFixture(boxShape(width_ + SENSOR_MARGIN, height_ + SENSOR_MARGIN), FixtureDef::sensor(MASK_ALL));
}

void Door::blockNavigation(float x, float y, float w, float h)
{
    LevelGraph::instance()->addBlocker(x, y, w, h);
    blocked_ = sf::FloatRect(x, y, w, h);
}

void Door::unload()
{
    // Either nothing was blocked or it was already given back. The reset below keeps a second
    // unload from removing the rectangle twice.
    if (!blocked_)
        return;
    LevelGraph::instance()->removeBlocker(blocked_->left, blocked_->top, blocked_->width, blocked_->height);
    blocked_.reset();
}

void Door::onContact(Object* other, b2Fixture*, b2Contact* contact) { stopBullet(other, contact); }
