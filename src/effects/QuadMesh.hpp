#pragma once

#include "effects/EffectsAtlas.hpp"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <vector>

/// Textured quads gathered into one triangle list, drawn in one call with the texture of the states.
/// Its storage is kept between frames.
class QuadMesh : public sf::Drawable
{
public:
    void reserve(std::size_t quads) { vertices_.reserve(quads * VERTICES_PER_QUAD); }
    void clear() { vertices_.clear(); }
    bool empty() const { return vertices_.empty(); }
    std::size_t quads() const { return vertices_.size() / VERTICES_PER_QUAD; }

    /// The picture drawn at its own size around origin (in its pixels), scaled, turned (degrees clockwise on
    /// screen, as SFML turns) and put at position.
    void add(const AtlasRegion& region, sf::Vector2f position, sf::Vector2f origin, float degrees,
             float scale, sf::Color colour);
    /// The picture drawn through a transform, as a sprite of the whole picture would be.
    void add(const AtlasRegion& region, const sf::Transform& transform, sf::Color colour);
    /// The picture stretched from tail (its bottom edge) to head (its top edge), width pixels across.
    void addStreak(const AtlasRegion& region, sf::Vector2f tail, sf::Vector2f head, float width,
                   sf::Color colour);

private:
    static constexpr std::size_t VERTICES_PER_QUAD = 6;

    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    /// Corners in the order top-left, bottom-left, top-right, bottom-right.
    void addCorners(const sf::IntRect& region, const sf::Vector2f (&corners)[4], sf::Color colour);

    std::vector<sf::Vertex> vertices_;
};
