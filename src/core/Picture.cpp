#include "core/Picture.hpp"

Picture::Picture(std::unique_ptr<sf::Texture> drawn) : texture_(std::move(drawn)), size_(texture_->getSize()) {}

Picture::Picture(sf::Vector2u measured) : size_(measured) {}

void Picture::setSmooth(bool smooth)
{
    if (texture_)
        texture_->setSmooth(smooth);
}
