#pragma once

#include <SFML/System/Vector2.hpp>

class b2World;

/// Line of sight through the physics world: walls, closed doors and intact window boards block it;
/// sensors, actors, bullets and broken boards do not.
class Sight
{
public:
    explicit Sight(const b2World* world) : world_(world) {}

    /// Points in world pixels.
    bool isClear(sf::Vector2f from, sf::Vector2f to) const;
    /// Clear along the whole width of a bullet, so a shot is not spent on a wall corner.
    bool isClearForBullet(sf::Vector2f from, sf::Vector2f to) const;

private:
    const b2World* world_;
};
