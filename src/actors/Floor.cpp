#include "actors/Floor.hpp"

#include "actors/DrawTiled.hpp"
#include "actors/LevelPiece.hpp"
#include "core/ImageManager.hpp"
#include "objects/DrawDepth.hpp"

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
    setStretchedImage(*this, *picture, width_, height_);
    setDepth(DrawDepth::FLOOR);
}

void Floor::draw()
{
    const sf::Vector2f position = getPosition();
    drawTiled(*getSprite(), position.x, position.y, width_, height_);
}
