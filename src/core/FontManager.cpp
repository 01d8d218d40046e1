/*
 * Reads fonts for the cache from the data folder's resolved path and names each by that same path.
 */
#include "core/FontManager.hpp"

#include "core/DataFolder.hpp"

std::string FontManager::describe(const std::string& path) const
{
    return DataFolder::instance()->resolve(path);
}

std::unique_ptr<sf::Font> FontManager::load(const std::string& path)
{
    auto font = std::make_unique<sf::Font>();
    font->loadFromFile(DataFolder::instance()->resolve(path));
    return font;
}
