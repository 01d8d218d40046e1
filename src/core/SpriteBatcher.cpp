/*
 * Turns each textured sprite into six transformed vertices filed under a batch of its texture and
 * blend mode, keeping each quad's screen box so a later sprite can tell whether joining an earlier
 * batch would reorder overlapping pixels. flush draws the used batches in order and clear empties
 * them, keeping the vectors' storage for the next frame.
 */
#include "core/SpriteBatcher.hpp"

#include <algorithm>

namespace
{
/// Strict: quads that only share an edge cover no pixel twice.
bool overlap(const sf::FloatRect& a, const sf::FloatRect& b)
{
    // With a at left 0, width 10 and b at left 10, the test 10 < 10 fails, so the two do not
    // overlap.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// For a rotated sprite this box is larger than the quad, so the test may find overlap where there
// is none, which only costs an extra batch.
sf::FloatRect boundsOf(const sf::Vertex (&corners)[4])
{
    float left = corners[0].position.x;
    float top = corners[0].position.y;
    float right = left;
    float bottom = top;
    for (const sf::Vertex& corner : corners)
    {
        left = std::min(left, corner.position.x);
        top = std::min(top, corner.position.y);
        right = std::max(right, corner.position.x);
        bottom = std::max(bottom, corner.position.y);
    }
    return {left, top, right - left, bottom - top};
}
} // namespace

void SpriteBatcher::add(const sf::Sprite& sprite, const sf::BlendMode& blend)
{
    const sf::Texture* texture = sprite.getTexture();
    // A sprite without a texture adds nothing and is not drawn.
    if (!texture)
        return;
    // The same two triangles a sprite draws, transformed here instead of by the view matrix.
    const sf::IntRect rect = sprite.getTextureRect();
    const sf::FloatRect local = sprite.getLocalBounds();
    const sf::Transform& transform = sprite.getTransform();
    const sf::Color colour = sprite.getColor();
    const float left = static_cast<float>(rect.left);
    const float top = static_cast<float>(rect.top);
    const float right = left + static_cast<float>(rect.width);
    const float bottom = top + static_cast<float>(rect.height);
    // Corners run top-left, bottom-left, top-right, bottom-right; the triangles 0-1-2 and 2-1-3
    // cover the quad, and plain triangles let many quads share one list.
    const sf::Vertex corners[4] = {
        sf::Vertex(transform.transformPoint(0.0f, 0.0f), colour, sf::Vector2f(left, top)),
        sf::Vertex(transform.transformPoint(0.0f, local.height), colour, sf::Vector2f(left, bottom)),
        sf::Vertex(transform.transformPoint(local.width, 0.0f), colour, sf::Vector2f(right, top)),
        sf::Vertex(transform.transformPoint(local.width, local.height), colour, sf::Vector2f(right, bottom)),
    };
    const sf::FloatRect bounds = boundsOf(corners);

    const std::size_t index = batchFor(texture, blend, bounds);
    Batch& batch = index < used_ ? batches_[index] : openBatch(texture, blend);
    batch.vertices.insert(batch.vertices.end(),
                          {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
    batch.quads.push_back(bounds);
}

std::size_t SpriteBatcher::batchFor(const sf::Texture* texture, const sf::BlendMode& blend,
                                    const sf::FloatRect& bounds) const
{
    const auto joins = [&](const Batch& batch) { return batch.texture == texture && batch.blend == blend; };
    if (used_ == 0)
        return used_;
    if (!reordering_)
        return joins(batches_[used_ - 1]) ? used_ - 1 : used_;
    // Only the newest batch of this texture and blend is tried: with batches A and B of textures 1
    // and 2, a texture-1 sprite joins A unless a quad in B overlaps it, and then it opens batch 2.
    for (std::size_t i = used_; i-- > 0;)
        if (joins(batches_[i]))
            return overlapsAnyAfter(i, bounds) ? used_ : i;
    return used_;
}

bool SpriteBatcher::overlapsAnyAfter(std::size_t batch, const sf::FloatRect& bounds) const
{
    for (std::size_t i = batch + 1; i < used_; ++i)
        for (const sf::FloatRect& quad : batches_[i].quads)
            if (overlap(quad, bounds))
                return true;
    return false;
}

SpriteBatcher::Batch& SpriteBatcher::openBatch(const sf::Texture* texture, const sf::BlendMode& blend)
{
    // Slots past used_ are empty but keep their storage, so one is reused before the vector grows.
    if (used_ == batches_.size())
        batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.texture = texture;
    batch.blend = blend;
    return batch;
}

unsigned SpriteBatcher::flush(sf::RenderTarget& target)
{
    unsigned calls = 0;
    for (std::size_t i = 0; i < used_; ++i)
    {
        const Batch& batch = batches_[i];
        // The vertices are already in world units, so the identity transform is used; the target's
        // view still applies.
        target.draw(batch.vertices.data(), batch.vertices.size(), sf::Triangles,
                    sf::RenderStates(batch.blend, sf::Transform::Identity, batch.texture, nullptr));
        ++calls;
    }
    clear();
    return calls;
}

void SpriteBatcher::clear()
{
    // Slots past used_ were emptied when used_ last fell, so only the used ones need clearing.
    for (std::size_t i = 0; i < used_; ++i)
    {
        batches_[i].vertices.clear();
        batches_[i].quads.clear();
    }
    used_ = 0;
}
