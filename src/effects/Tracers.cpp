/*
 * Keeps trails that point at live bullets and draws each one as a streak ending at its head. While
 * the bullet flies, fading stays -1 and the head follows the bullet. forget records where the
 * bullet stopped and starts the fade, and step removes the trail after FADE_FRAMES. Meanwhile
 * appendTo shortens the streak.
 */
#include "effects/Tracers.hpp"

#include "effects/QuadMesh.hpp"
#include "objects/Object.hpp"

#include <algorithm>

namespace
{
constexpr sf::Uint8 TRACER_ALPHA = 220;
} // namespace

void Tracers::add(const Object& bullet, sf::Vector2f muzzle, sf::Vector2f direction)
{
    if (count_ < CAPACITY)
        trails_[count_++] = {&bullet, muzzle, direction, muzzle, -1};
}

void Tracers::forget(const Object& bullet)
{
    for (std::size_t i = 0; i < count_; ++i)
        if (trails_[i].bullet == &bullet)
        {
            trails_[i].end = bullet.getPosition();
            trails_[i].bullet = nullptr;
            trails_[i].fading = 0;
        }
}

void Tracers::step()
{
    for (std::size_t i = 0; i < count_;)
    {
        Trail& trail = trails_[i];
        // Only fading trails age. The removed slot takes the last trail, so i stays where it is.
        if (trail.fading >= 0 && ++trail.fading >= FADE_FRAMES)
            trail = trails_[--count_];
        else
            ++i;
    }
}

void Tracers::appendTo(QuadMesh& mesh, const EffectsAtlas& atlas) const
{
    for (std::size_t i = 0; i < count_; ++i)
    {
        const Trail& trail = trails_[i];
        const sf::Vector2f head = trail.bullet ? trail.bullet->getPosition() : trail.end;
        // Never behind the muzzle: the bullet starts inside the shooter.
        const sf::Vector2f travelled = head - trail.muzzle;
        // The length is how far the head lies along direction from the muzzle, capped at LENGTH: a
        // head 40 pixels out gives a 40-pixel streak, and one 300 pixels out gives 110.
        float length = std::min(LENGTH, travelled.x * trail.direction.x + travelled.y * trail.direction.y);
        if (trail.fading >= 0)
            length *= 1.0f - static_cast<float>(trail.fading) / static_cast<float>(FADE_FRAMES);
        // Streaks of one pixel or less are skipped, including any whose head lies behind the
        // muzzle.
        if (length <= 1.0f)
            continue;
        mesh.addStreak(atlas.region(EffectArt::TRACER), head - trail.direction * length, head, WIDTH,
                       sf::Color(255, 255, 255, TRACER_ALPHA));
    }
}
