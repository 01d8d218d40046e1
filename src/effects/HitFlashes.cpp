/*
 * Keeps a short list of objects that were just hit, each with a frame count. add starts or
 * restarts a flash, step ages every flash and drops those that reach FRAMES, and forget drops one
 * at once. appendTo draws, for each flash, the white silhouette of the object's picture through
 * the sprite's own transform, fading with age. The list holds raw object pointers that appendTo
 * dereferences, so an object that leaves must be forgotten before the next appendTo.
 */
#include "effects/HitFlashes.hpp"

#include "effects/QuadMesh.hpp"
#include "objects/Object.hpp"

void HitFlashes::add(const Object& object)
{
    // A second hit on an object that is already flashing restarts its flash instead of taking a
    // new slot, so no object has two entries.
    for (std::size_t i = 0; i < count_; ++i)
        if (flashes_[i].object == &object)
        {
            flashes_[i].age = 0;
            return;
        }
    std::size_t slot = count_;
    // When full, the entry with the greatest age is replaced; on a tie the lowest index is taken.
    if (count_ == CAPACITY)
    {
        slot = 0;
        for (std::size_t i = 1; i < count_; ++i)
            if (flashes_[i].age > flashes_[slot].age)
                slot = i;
    }
    else
    {
        ++count_;
    }
    flashes_[slot] = {&object, 0};
}

void HitFlashes::forget(const Object& object)
{
    for (std::size_t i = 0; i < count_; ++i)
        if (flashes_[i].object == &object)
        {
            remove(i);
            return;
        }
}

void HitFlashes::step()
{
    for (std::size_t i = 0; i < count_;)
    {
        // Age goes up first. With FRAMES 6, a flash is drawn at ages 0 to 5 and removed on the
        // step that reaches 6. remove moves the last entry into i, so i is not advanced.
        if (++flashes_[i].age >= FRAMES)
            remove(i);
        else
            ++i;
    }
}

void HitFlashes::appendTo(QuadMesh& mesh, const EffectsAtlas& atlas) const
{
    for (std::size_t i = 0; i < count_; ++i)
    {
        const sf::Sprite* sprite = flashes_[i].object->getSprite();
        if (!sprite)
            continue;
        const AtlasBody* body = atlas.bodyOf(sprite->getTexture());
        // The silhouette covers the whole picture, as the zombie's sprite does.
        const sf::Vector2f size = body ? body->silhouette.size : sf::Vector2f();
        // Objects without an atlas body are skipped, and so are sprites showing only part of their
        // texture, since the silhouette quad would not line up with them.
        if (!body ||
            sprite->getTextureRect() != sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)))
            continue;
        // left runs from 1 at age 0 down to 1/6 at age 5, so the alpha goes from 230 down to about
        // 38.
        const float left = 1.0f - static_cast<float>(flashes_[i].age) / static_cast<float>(FRAMES);
        mesh.add(body->silhouette, sprite->getTransform(),
                 sf::Color(255, 255, 255, static_cast<sf::Uint8>(ALPHA * left)));
    }
}
