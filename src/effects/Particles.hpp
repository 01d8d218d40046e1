#pragma once

#include "effects/EffectsAtlas.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>

class EffectRandom;
class GroundMarks;
class QuadMesh;

/// One short-lived bit in the air: a drop of blood, a splinter, a puff of dust, a muzzle flash.
struct Particle
{
    EffectArt art = EffectArt::BLOOD_DROP;
    sf::Vector2f position;
    /// Pixels per second.
    sf::Vector2f velocity;
    /// Share of the speed lost per second.
    float drag = 0.0f;
    /// Degrees clockwise on screen, and their change per second.
    float rotation = 0.0f;
    float spin = 0.0f;
    float scale = 1.0f;
    /// Change of scale per second.
    float growth = 0.0f;
    /// In the picture's pixels, from its top-left corner; the middle when negative.
    sf::Vector2f origin{-1.0f, -1.0f};
    sf::Color colour = sf::Color::White;
    int age = 0;
    int life = 1;
    /// Fully there for this share of its life, then fading.
    float fadeFrom = 0.0f;
    /// A drop of blood lands as a splash on the floor.
    bool settles = false;
};

/// How a kind of particle sets off: each takes its values from these ranges.
struct ParticleThrow
{
    EffectArt art;
    /// Pixels per second.
    float speedMin;
    float speedMax;
    float drag;
    /// Degrees per second, either way.
    float spin;
    float scaleMin;
    float scaleMax;
    float growth;
    int framesMin;
    int framesMax;
    float fadeFrom;
    sf::Uint8 alpha;
    bool settles;
};

/// A fixed pool of particles: when it is full, a new particle is not made.
class Particles
{
public:
    static constexpr std::size_t CAPACITY = 1024;

    void add(const Particle& particle);
    /// One frame on: particles move and fade; those at the end of their life go, drops landing as splashes.
    void step(GroundMarks& marks, EffectRandom& random);
    void clear() { count_ = 0; }
    std::size_t count() const { return count_; }
    const Particle& at(std::size_t index) const { return particles_[index]; }

    void appendTo(QuadMesh& mesh, const EffectsAtlas& atlas, const sf::FloatRect& view) const;

private:
    static void land(const Particle& drop, GroundMarks& marks, EffectRandom& random);

    std::array<Particle, CAPACITY> particles_{};
    std::size_t count_ = 0;
};
