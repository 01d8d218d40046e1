#include "core/ImageManager.hpp"

#include <SFML/Graphics/Image.hpp>

std::unique_ptr<sf::Texture> ImageManager::load(const std::string& path)
{
    sf::Image image;
    if (!image.loadFromFile(path))
        return nullptr;
    auto texture = std::make_unique<sf::Texture>();
    if (!texture->loadFromImage(image))
        return nullptr;
    texture->setSmooth(true);
    return texture;
}
