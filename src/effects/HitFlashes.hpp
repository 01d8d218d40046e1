#pragma once

#include "effects/EffectsAtlas.hpp"

#include <array>
#include <cstddef>

class Object;
class QuadMesh;

/// Zombies lit white for a moment after a hit, following them as they move.
class HitFlashes
{
public:
    static constexpr std::size_t CAPACITY = 64;
    static constexpr int FRAMES = 6;
    static constexpr float ALPHA = 230.0f;

    /// Starts (or starts again) a flash on the object; when all are in use, the oldest is taken.
    void add(const Object& object);
    /// The object leaves its scene: its flash ends at once.
    void forget(const Object& object);
    void step();
    void clear() { count_ = 0; }
    std::size_t count() const { return count_; }

    /// The white silhouette of each flashing object's picture over its sprite.
    void appendTo(QuadMesh& mesh, const EffectsAtlas& atlas) const;

private:
    struct Flash
    {
        const Object* object = nullptr;
        int age = 0;
    };

    void remove(std::size_t index) { flashes_[index] = flashes_[--count_]; }

    std::array<Flash, CAPACITY> flashes_{};
    std::size_t count_ = 0;
};
