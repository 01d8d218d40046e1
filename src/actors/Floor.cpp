#include "actors/Floor.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/LevelPiece.hpp"
#include "core/ImageManager.hpp"
#include "objects/DrawDepth.hpp"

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
    setDepth(DrawDepth::FLOOR);
}

void Floor::draw()
{
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width, height);
}
