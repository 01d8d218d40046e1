/*
 * Keeps at most CAPACITY ground marks in a ring, oldest first, where add overwrites the oldest
 * once full. step ages them all and drops the expired ones from the front. appendTo grows, culls
 * and fades each mark and emits its quad, using the atlas copy of a body's texture for bodies.
 */
#include "effects/GroundMarks.hpp"

#include "effects/QuadMesh.hpp"

#include <algorithm>
#include <cmath>

namespace
{
/// Half the diagonal of the picture times the scale: no part of the quad lies farther from its middle.
float reach(const AtlasRegion& region, float scale)
{
    return 0.5f * std::sqrt(region.size.x * region.size.x + region.size.y * region.size.y) * scale;
}

// Tests the square of reach around the mark against the view, so a rotated quad is never culled
// while any of it could show.
bool mayShow(sf::Vector2f position, float radius, const sf::FloatRect& view)
{
    return position.x + radius > view.left && position.x - radius < view.left + view.width &&
           position.y + radius > view.top && position.y - radius < view.top + view.height;
}
} // namespace

void GroundMarks::add(const GroundMark& mark)
{
    // When full, next_ is the oldest slot, so the oldest mark is overwritten, and count_ stays at
    // CAPACITY.
    marks_[next_] = mark;
    next_ = (next_ + 1) % CAPACITY;
    count_ = std::min(count_ + 1, CAPACITY);
}

void GroundMarks::step()
{
    for (std::size_t i = 0; i < count_; ++i)
        ++marks_[(first() + i) % CAPACITY].age;
    // Every mark ages alike, so the oldest are always first.
    while (count_ > 0 && marks_[first()].age >= LIFE_FRAMES)
        --count_;
}

float GroundMarks::fadeAt(int age)
{
    // Full opacity until FADE_FROM of the life, then a linear fall to zero at LIFE_FRAMES.
    const float life = static_cast<float>(age) / static_cast<float>(LIFE_FRAMES);
    if (life <= FADE_FROM)
        return 1.0f;
    return std::max(0.0f, 1.0f - (life - FADE_FROM) / (1.0f - FADE_FROM));
}

void GroundMarks::appendTo(QuadMesh& mesh, const EffectsAtlas& atlas, const sf::FloatRect& view) const
{
    for (std::size_t i = 0; i < count_; ++i)
    {
        const GroundMark& mark = at(i);
        const AtlasRegion* region = &atlas.region(mark.art);
        if (mark.body)
        {
            // A body whose texture the atlas does not hold is skipped.
            const AtlasBody* body = atlas.bodyOf(mark.body);
            if (!body)
                continue;
            region = &body->picture;
        }
        const float grown = std::min(1.0f, static_cast<float>(mark.age) / GROW_FRAMES);
        // Spreads fast at first, then slows.
        const float scale =
            mark.startScale + (mark.scale - mark.startScale) * (1.0f - (1.0f - grown) * (1.0f - grown));
        if (!mayShow(mark.position, reach(*region, scale), view))
            continue;
        sf::Color colour = mark.colour;
        colour.a = static_cast<sf::Uint8>(static_cast<float>(colour.a) * fadeAt(mark.age));
        // A fully faded mark adds no quad.
        if (colour.a == 0)
            continue;
        // The origin at half the picture's size turns and scales the mark about its middle.
        mesh.add(*region, mark.position, region->size / 2.0f, mark.rotation, scale, colour);
    }
}
