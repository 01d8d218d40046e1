/*
 * Keeps an image's size and opacity, owning a texture only when one was made.
 */
#include "core/Picture.hpp"

// size_ reads texture_ after the move, which works because texture_ is declared before size_.
Picture::Picture(std::unique_ptr<sf::Texture> drawn, bool opaque)
    : texture_(std::move(drawn)), size_(texture_->getSize()), opaque_(opaque)
{
}

Picture::Picture(sf::Vector2u measured, bool opaque) : size_(measured), opaque_(opaque) {}

void Picture::setSmooth(bool smooth)
{
    if (texture_)
        texture_->setSmooth(smooth);
}
