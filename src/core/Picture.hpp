#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>

/// One image file as the game uses it: its size in pixels, which sprites, origins and bodies are measured
/// by, and the texture that draws it. A headless picture has the size only: making a texture needs a
/// graphics context, which needs a display.
class Picture
{
public:
    /// A picture drawn with this texture, of its size; opaque when every texel's alpha is full.
    explicit Picture(std::unique_ptr<sf::Texture> texture, bool opaque = false);
    /// A headless picture of this size, which draws nothing.
    explicit Picture(sf::Vector2u size, bool opaque = false);

    sf::Vector2u getSize() const { return size_; }
    /// Every texel fully opaque: drawn untinted, it hides whatever lies under it.
    bool isOpaque() const { return opaque_; }
    /// Null for a headless picture.
    const sf::Texture* getTexture() const { return texture_.get(); }
    /// Smoothing of the texture, when there is one.
    void setSmooth(bool smooth);

private:
    std::unique_ptr<sf::Texture> texture_;
    sf::Vector2u size_;
    bool opaque_;
};
