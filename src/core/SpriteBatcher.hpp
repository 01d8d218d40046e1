#pragma once

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <vector>

/// Gathers sprites into one triangle list per texture and blend mode so that a frame sends few draw calls.
///
/// A sprite joins the newest batch of its texture when nothing gathered after that batch overlaps it:
/// moving it earlier then cannot change a single pixel. Otherwise it starts a new batch, so overlapping
/// sprites are always drawn in the order they came. Vertex storage is kept from frame to frame.
class SpriteBatcher
{
public:
    /// Open batches beyond which everything is sent first, to bound the search for a sprite's batch.
    static constexpr std::size_t MAX_OPEN_BATCHES = 64;

    void add(const sf::Sprite& sprite, const sf::BlendMode& blend = sf::BlendAlpha);
    /// Sends every batch in order; returns the number of draw calls made.
    unsigned flush(sf::RenderTarget& target);
    /// Drops everything gathered without drawing it.
    void clear();
    bool empty() const { return used_ == 0; }
    std::size_t openBatches() const { return used_; }
    /// Off: a sprite joins only the newest batch (consecutive sprites of one texture and blend mode), never an
    /// earlier one.
    void setReordering(bool enabled) { reordering_ = enabled; }

private:
    struct Batch
    {
        const sf::Texture* texture = nullptr;
        sf::BlendMode blend;
        std::vector<sf::Vertex> vertices;
        /// Axis-aligned bounds of each quad, in the order they were added.
        std::vector<sf::FloatRect> quads;
    };

    /// Index of the batch the quad may join, or used_ when it needs a new one.
    std::size_t batchFor(const sf::Texture* texture, const sf::BlendMode& blend, const sf::FloatRect& bounds) const;
    bool overlapsAnyAfter(std::size_t batch, const sf::FloatRect& bounds) const;
    Batch& openBatch(const sf::Texture* texture, const sf::BlendMode& blend);

    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    bool reordering_ = true;
};
