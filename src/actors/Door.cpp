#include "actors/Door.hpp"

#include "actors/LevelPiece.hpp"
#include "actors/StopBullet.hpp"
#include "core/ImageManager.hpp"
#include "game/nav/LevelGraph.hpp"
#include "objects/DrawDepth.hpp"

Door::Door() = default;

void Door::setSize(float w, float h)
{
    width = w;
    height = h;
}

void Door::load()
{
    setStretchedImage(*this, *ImageManager::instance()->get(DOOR_IMAGE), width, height);
    setDepth(DrawDepth::LEVEL_PIECE);
    createBody(levelPieceBodyDef());
    createFixture(boxShape(width, height), FixtureSpec::solid(CATEGORY_SOLID, MASK_ALL));
    createFixture(boxShape(width + SENSOR_MARGIN, height + SENSOR_MARGIN), FixtureSpec::sensor(MASK_ALL));
}

void Door::blockNavigation(float x, float y, float w, float h)
{
    LevelGraph::instance()->addBlocker(x, y, w, h);
    blocked = sf::FloatRect(x, y, w, h);
}

void Door::unload()
{
    if (!blocked)
        return;
    LevelGraph::instance()->removeBlocker(blocked->left, blocked->top, blocked->width, blocked->height);
    blocked.reset();
}

void Door::onContact(Object* other, b2Fixture*, b2Contact* contact) { stopBullet(other, contact); }
