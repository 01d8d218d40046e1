/*
 * Answers line-of-sight queries with Box2D ray casts between pixel points converted to metres.
 * Each cast passes over fixtures that would not stop a zombie and ends at the first that would,
 * and the bullet check casts three parallel rays.
 */
#include "autoplay/Sight.hpp"

#include "objects/PhysicalObject.hpp"

#include <box2d/box2d.h>

#include <cmath>

namespace
{
/// A little more than a bullet's radius.
constexpr float BULLET_CLEARANCE = 6.0f;

/// What blocks sight is what stops a zombie: walls, doors and boards still standing.
bool blocksSight(const b2Fixture* fixture)
{
    const b2Filter& filter = fixture->GetFilterData();
    return !fixture->IsSensor() && (filter.categoryBits & CATEGORY_SOLID) &&
           (filter.maskBits & CATEGORY_ZOMBIE);
}

class BlockerSearch : public b2RayCastCallback
{
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override
    {
        // Returning -1 makes Box2D skip this fixture and go on, while returning 0 ends the cast,
        // since one blocker settles the answer.
        if (!blocksSight(fixture))
            return -1.0f;
        blocked = true;
        return 0.0f;
    }

    bool blocked = false;
};

b2Vec2 metres(sf::Vector2f pixels)
{
    return {pixels.x / PIXELS_PER_METRE, pixels.y / PIXELS_PER_METRE};
}
} // namespace

bool Sight::isClear(sf::Vector2f from, sf::Vector2f to) const
{
    const b2Vec2 a = metres(from);
    const b2Vec2 b = metres(to);
    // Having no world, or a ray of zero length, counts as clear without casting.
    if (!world_ || (b - a).LengthSquared() <= 0.0f)
        return true;
    BlockerSearch search;
    world_->RayCast(&search, a, b);
    return !search.blocked;
}

bool Sight::isClearForBullet(sf::Vector2f from, sf::Vector2f to) const
{
    const sf::Vector2f along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (length <= 0.0f)
        return true;
    // Example: from (0,0) to (10,0) the side is (0,6), so rays also run along y = 6 and y = -6.
    const sf::Vector2f side(-along.y / length * BULLET_CLEARANCE, along.x / length * BULLET_CLEARANCE);
    return isClear(from, to) && isClear(from + side, to + side) && isClear(from - side, to - side);
}
