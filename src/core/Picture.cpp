#include "core/Picture.hpp"

Picture::Picture(std::unique_ptr<sf::Texture> drawn) : texture(std::move(drawn)), size(texture->getSize()) {}

Picture::Picture(sf::Vector2u measured) : size(measured) {}

void Picture::setSmooth(bool smooth)
{
    if (texture)
        texture->setSmooth(smooth);
}
