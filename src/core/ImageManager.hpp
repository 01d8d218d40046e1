#pragma once

#include "core/ResourceManager.hpp"
#include "core/Singleton.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <string>

/// Every picture the game shows, loaded once by path and kept until shutdown. Textures are
/// smoothed on load; walls and floors switch smoothing off for theirs.
class ImageManager : public ResourceManager<std::string, sf::Texture>, public Singleton<ImageManager>
{
public:
    using Singleton<ImageManager>::instance;

protected:
    std::unique_ptr<sf::Texture> load(const std::string& path) override;
    std::string describe(const std::string& path) const override { return path; }

private:
    friend class Singleton<ImageManager>;
    ImageManager() = default;
};
