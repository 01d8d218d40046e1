#include "core/ImageManager.hpp"

#include "core/DataFolder.hpp"

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <system_error>

void ImageManager::setHeadless(bool on)
{
    if (on == headless_)
        return;
    clear();
    headless_ = on;
}

std::string ImageManager::describe(const std::string& path) const
{
    return DataFolder::instance()->resolve(path);
}

std::unique_ptr<Picture> ImageManager::load(const std::string& path)
{
    const std::string file = DataFolder::instance()->resolve(path);
    // Paths come from data files: a device or pipe would block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    sf::Image image;
    if (!image.loadFromFile(file))
        return nullptr;
    // No texture can be made empty; headless refuses what the game refuses.
    if (image.getSize().x == 0 || image.getSize().y == 0)
        return nullptr;
    if (headless_)
        return std::make_unique<Picture>(image.getSize());
    auto texture = std::make_unique<sf::Texture>();
    if (!texture->loadFromImage(image))
        return nullptr;
    texture->setSmooth(true);
    return std::make_unique<Picture>(std::move(texture));
}
