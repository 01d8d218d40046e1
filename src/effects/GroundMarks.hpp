#pragma once

#include "effects/EffectsAtlas.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>

class QuadMesh;

/// Something left on the floor: a splash of blood, a pool, a body.
struct GroundMark
{
    EffectArt art = EffectArt::BLOOD_SPLAT_1;
    /// A body: drawn with the atlas copy of this zombie picture instead of the art.
    const sf::Texture* body = nullptr;
    sf::Vector2f position;
    /// Degrees clockwise on screen.
    float rotation = 0.0f;
    float scale = 1.0f;
    /// Scale when laid; it grows to scale (a pool spreading).
    float startScale = 1.0f;
    sf::Color colour = sf::Color::White;
    int age = 0;
};

/// What lies on the floor, at most CAPACITY marks: a new one takes the place of the oldest. Every mark
/// fades out over its life and is then gone.
class GroundMarks
{
public:
    static constexpr std::size_t CAPACITY = 256;
    /// About 20 seconds at 60 frames a second.
    static constexpr int LIFE_FRAMES = 1200;
    /// Fully there for this share of its life, then fading.
    static constexpr float FADE_FROM = 0.25f;
    static constexpr int GROW_FRAMES = 90;

    void add(const GroundMark& mark);
    /// One frame older; marks at the end of their life go.
    void step();
    void clear() { count_ = 0; }

    std::size_t count() const { return count_; }
    /// The index-th mark, oldest first.
    const GroundMark& at(std::size_t index) const { return marks_[(first() + index) % CAPACITY]; }

    /// Quads of the marks that may show in the view, oldest (lowest) first.
    void appendTo(QuadMesh& mesh, const EffectsAtlas& atlas, const sf::FloatRect& view) const;
    /// Share of a mark's colour alpha left at an age: 1, then down to 0 at the end of its life.
    static float fadeAt(int age);

private:
    std::size_t first() const { return (next_ + CAPACITY - count_) % CAPACITY; }

    std::array<GroundMark, CAPACITY> marks_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};
