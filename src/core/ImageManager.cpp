/*
 * Decodes images for the picture cache from resolved data paths, refusing anything that is not a
 * regular file, does not decode or has a zero side. Each picture records whether every pixel is
 * fully opaque. In headless mode only the size and that flag are kept; otherwise a smoothed
 * texture is built.
 */
#include "core/ImageManager.hpp"

#include "core/DataFolder.hpp"

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <system_error>

namespace
{
constexpr std::size_t BYTES_PER_PIXEL = 4;
constexpr std::size_t ALPHA_BYTE = 3;
constexpr sf::Uint8 FULL_ALPHA = 255;

bool everyPixelOpaque(const sf::Image& image)
{
    const sf::Uint8* pixels = image.getPixelsPtr();
    // RGBA layout: a 2 by 3 image holds 24 bytes, and the loop reads the alpha bytes at 3, 7, and
    // so on up to 23.
    const std::size_t bytes = static_cast<std::size_t>(image.getSize().x) * image.getSize().y * BYTES_PER_PIXEL;
    for (std::size_t i = ALPHA_BYTE; i < bytes; i += BYTES_PER_PIXEL)
        if (pixels[i] != FULL_ALPHA)
            return false;
    return true;
}
} // namespace

void ImageManager::setHeadless(bool on)
{
    // Setting the mode already in force keeps the cache.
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
    const bool opaque = everyPixelOpaque(image);
    // The opacity flag is worked out before this branch, so headless and windowed pictures report
    // it alike.
    if (headless_)
        return std::make_unique<Picture>(image.getSize(), opaque);
    auto texture = std::make_unique<sf::Texture>();
    if (!texture->loadFromImage(image))
        return nullptr;
    texture->setSmooth(true);
    return std::make_unique<Picture>(std::move(texture), opaque);
}
