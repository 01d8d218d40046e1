#include "actors/Floor.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/Wall.hpp"
#include "core/ImageManager.hpp"

namespace
{
constexpr int FLOOR_DEPTH = -100;
}

Floor::Floor() = default;

void Floor::setSizeAndTexture(float w, float h, const std::string& path)
{
    width = w;
    height = h;
    texturePath = path;
}

void Floor::load()
{
    Picture* picture = ImageManager::instance()->get(texturePath);
    picture->setSmooth(false);
    setStretchedImage(*this, *picture, width, height);
    setDepth(FLOOR_DEPTH);
}

void Floor::draw()
{
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width, height);
}
