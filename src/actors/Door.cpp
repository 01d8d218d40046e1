#include "actors/Door.hpp"

#include "actors/StopBullet.hpp"
#include "actors/Wall.hpp"
#include "actors/Window.hpp"
#include "core/ImageManager.hpp"
#include "game/LevelGraph.hpp"

namespace
{
constexpr int DOOR_DEPTH = -5;
}

Door::Door() = default;

void Door::setSize(float w, float h)
{
    width = w;
    height = h;
}

void Door::load()
{
    setStretchedImage(*this, *ImageManager::instance()->get(DOOR_IMAGE), width, height);
    setDepth(DOOR_DEPTH);
    createBody(levelPieceBodyDef());
    createFixture(boxShape(width, height), 0.0f, 0.0f, 0.0f, false, CATEGORY_SOLID, MASK_ALL);
    createFixture(boxShape(width + SENSOR_MARGIN, height + SENSOR_MARGIN), 0.0f, 0.0f, 0.0f, true, CATEGORY_SENSOR,
                  MASK_ALL);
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
