/*
 * Moves a fixed array of particles one frame at a time and turns settling ones into ground marks
 * when they expire. step applies drag to each particle, then moves, spins and grows it by one
 * TIMER_STEP, and removes it once its age reaches its life. A settling particle is first handed to
 * land, which lays a randomly turned and scaled blood splash in GroundMarks. appendTo skips
 * particles outside the view plus a margin and adds one quad for each visible particle, faded
 * after fadeFrom of its life.
 */
#include "effects/Particles.hpp"

#include "core/Timer.hpp"
#include "effects/EffectRandom.hpp"
#include "effects/GroundMarks.hpp"
#include "effects/QuadMesh.hpp"

#include <algorithm>

namespace
{
constexpr float SPLASH_SCALE_MIN = 0.35f;
constexpr float SPLASH_SCALE_MAX = 0.7f;
constexpr sf::Uint8 SPLASH_ALPHA = 235;
// A particle's position is its origin, and its quad reaches beyond that point, so a particle whose
// origin is just off-screen is still drawn.
constexpr float VIEW_MARGIN = 64.0f;

EffectArt anySplash(EffectRandom& random)
{
    constexpr EffectArt SPLASHES[] = {EffectArt::BLOOD_SPLAT_1, EffectArt::BLOOD_SPLAT_2,
                                      EffectArt::BLOOD_SPLAT_3};
    return SPLASHES[random.below(3)];
}
} // namespace

void Particles::add(const Particle& particle)
{
    if (count_ < CAPACITY)
        particles_[count_++] = particle;
}

void Particles::step(GroundMarks& marks, EffectRandom& random)
{
    for (std::size_t i = 0; i < count_;)
    {
        Particle& p = particles_[i];
        // The factor is clamped at 0, so a drag times step above 1 stops the particle instead of
        // reversing it.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * TIMER_STEP);
        p.position += p.velocity * TIMER_STEP;
        p.rotation += p.spin * TIMER_STEP;
        // Scale is clamped at 0, so negative growth shrinks a particle to nothing without flipping
        // it.
        p.scale = std::max(0.0f, p.scale + p.growth * TIMER_STEP);
        // A particle with life 1 moves once and is removed on its first step, since its age
        // becomes 1.
        if (++p.age < p.life)
        {
            ++i;
            continue;
        }
        if (p.settles)
            land(p, marks, random);
        // Order among particles does not matter: the last takes the place of the one gone.
        particles_[i] = particles_[--count_];
    }
}

void Particles::land(const Particle& drop, GroundMarks& marks, EffectRandom& random)
{
    GroundMark splash;
    splash.art = anySplash(random);
    splash.position = drop.position;
    splash.rotation = random.uniform(0.0f, 360.0f);
    splash.scale = random.uniform(SPLASH_SCALE_MIN, SPLASH_SCALE_MAX);
    // startScale is set equal to scale, so a splash is laid at full size and does not grow.
    splash.startScale = splash.scale;
    splash.colour = sf::Color(255, 255, 255, SPLASH_ALPHA);
    marks.add(splash);
}

void Particles::appendTo(QuadMesh& mesh, const EffectsAtlas& atlas, const sf::FloatRect& view) const
{
    for (std::size_t i = 0; i < count_; ++i)
    {
        const Particle& p = particles_[i];
        if (p.position.x < view.left - VIEW_MARGIN || p.position.x > view.left + view.width + VIEW_MARGIN ||
            p.position.y < view.top - VIEW_MARGIN || p.position.y > view.top + view.height + VIEW_MARGIN)
            continue;
        const AtlasRegion& region = atlas.region(p.art);
        const float life = static_cast<float>(p.age) / static_cast<float>(p.life);
        // Example with fadeFrom 0.25: at life 0.625, fade is 1 - 0.375 / 0.75 = 0.5, so the alpha
        // halves.
        const float fade = life <= p.fadeFrom ? 1.0f : 1.0f - (life - p.fadeFrom) / (1.0f - p.fadeFrom);
        sf::Color colour = p.colour;
        colour.a = static_cast<sf::Uint8>(static_cast<float>(colour.a) * std::max(0.0f, fade));
        // Any negative x means the middle of the picture; the y value is not checked.
        const sf::Vector2f origin = p.origin.x < 0.0f ? region.size / 2.0f : p.origin;
        mesh.add(region, p.position, origin, p.rotation, p.scale, colour);
    }
}
