#pragma once

#include "core/ResourceManager.hpp"
#include "core/Singleton.hpp"

#include <SFML/Graphics/Font.hpp>

#include <string>

/// Every font the game writes with, read from disk once by path and kept until shutdown.
class FontManager : public ResourceManager<std::string, sf::Font>, public Singleton<FontManager>
{
public:
    using Singleton<FontManager>::instance;

protected:
    /// A font that cannot be read is kept empty: texts set in it stay blank and the game goes on.
    std::unique_ptr<sf::Font> load(const std::string& path) override;
    std::string describe(const std::string& path) const override;

private:
    friend class Singleton<FontManager>;
    FontManager() = default;
};
