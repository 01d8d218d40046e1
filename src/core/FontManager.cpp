#include "core/FontManager.hpp"

std::unique_ptr<sf::Font> FontManager::load(const std::string& path)
{
    auto font = std::make_unique<sf::Font>();
    font->loadFromFile(path);
    return font;
}
