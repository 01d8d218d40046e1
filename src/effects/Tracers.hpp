#pragma once

#include "effects/EffectsAtlas.hpp"

#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>

class Object;
class QuadMesh;

/// Glowing trails behind fast bullets: each follows its bullet, and when the bullet is gone its tail runs
/// on into where the bullet stopped.
class Tracers
{
public:
    static constexpr std::size_t CAPACITY = 64;
    static constexpr float LENGTH = 110.0f;
    static constexpr float WIDTH = 4.0f;
    static constexpr int FADE_FRAMES = 5;

    /// A trail from the muzzle along direction (a unit vector) behind the bullet; none when all are in use.
    void add(const Object& bullet, sf::Vector2f muzzle, sf::Vector2f direction);
    /// The bullet leaves its scene: its trail stops where the bullet is now.
    void forget(const Object& bullet);
    void step();
    void clear() { count_ = 0; }
    std::size_t count() const { return count_; }

    void appendTo(QuadMesh& mesh, const EffectsAtlas& atlas) const;

private:
    struct Trail
    {
        const Object* bullet = nullptr;
        sf::Vector2f muzzle;
        sf::Vector2f direction;
        /// Where the bullet stopped, once it is gone.
        sf::Vector2f end;
        /// Frames since the bullet went; -1 while it flies.
        int fading = -1;
    };

    std::array<Trail, CAPACITY> trails_{};
    std::size_t count_ = 0;
};
