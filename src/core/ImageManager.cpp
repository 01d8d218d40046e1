#include "core/ImageManager.hpp"

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <system_error>

std::unique_ptr<sf::Texture> ImageManager::load(const std::string& path)
{
    // Paths come from data files: a device or pipe would block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    sf::Image image;
    if (!image.loadFromFile(path))
        return nullptr;
    auto texture = std::make_unique<sf::Texture>();
    if (!texture->loadFromImage(image))
        return nullptr;
    texture->setSmooth(true);
    return texture;
}
