/*
 * Gives every scene object its shared behaviour. The template operations each run one overridable
 * hook and then bring the sprite up to date. Position, rotation and velocity live in plain fields
 * that the sprite mirrors. Subclasses can override the virtual getters to keep placement
 * elsewhere, and syncSprite reads through them.
 */
#include "objects/Object.hpp"

#include "core/ImageManager.hpp"
#include "core/RenderWindowUser.hpp"
#include "objects/Scene.hpp"

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

void Object::onAdded()
{
    // Load runs first so a sprite made in the load hook is placed before its first frame.
    load();
    syncSprite();
}

void Object::onRemoved()
{
    // Listeners drop what they hold of it before it goes.
    if (scene_)
        scene_->events().raise(ObjectRemoved{this});
    unload();
    sprite_.reset();
}

void Object::update()
{
    // Moves made during tick show in this same frame because the sync comes after.
    tick();
    syncSprite();
}

void Object::render()
{
    draw();
}

sf::Vector2f Object::getPosition() const
{
    return position_;
}

void Object::setPosition(float x, float y)
{
    position_ = {x, y};
    syncSprite();
}

float Object::getRotation() const
{
    return rotation_;
}

void Object::setRotation(float degrees)
{
    rotation_ = degrees;
    // The game's angles turn counter-clockwise on screen; SFML's turn clockwise.
    if (sprite_)
        sprite_->setRotation(-degrees);
}

sf::Vector2f Object::getVelocity() const
{
    return velocity_;
}

void Object::setVelocity(float vx, float vy)
{
    velocity_ = {vx, vy};
}

void Object::setImage(const std::string& path)
{
    // Goes through the image cache, so many objects of one path share its loaded picture.
    setImage(*ImageManager::instance()->get(path));
}

void Object::setImage(const Picture& picture)
{
    // The size is kept apart from the sprite so setCentred can work out an origin for either kind
    // of sprite.
    imageSize_ = picture.getSize();
    if (const sf::Texture* texture = picture.getTexture())
    {
        sprite_.emplace(*texture);
        return;
    }
    // The rectangle a texture would give: sizes, origins and bodies measured from the sprite stay the same.
    sprite_.emplace();
    sprite_->setTextureRect(sf::IntRect(0, 0, static_cast<int>(imageSize_.x), static_cast<int>(imageSize_.y)));
}

sf::Vector2f Object::getSpriteSize() const
{
    if (!sprite_)
        return {0.0f, 0.0f};
    const sf::IntRect rect = sprite_->getTextureRect();
    const sf::Vector2f scale = sprite_->getScale();
    // A 64 by 32 rectangle at scale 0.5 gives a drawn size of 32 by 16.
    return {static_cast<float>(rect.width) * scale.x, static_cast<float>(rect.height) * scale.y};
}

void Object::setCentred(bool centred)
{
    centred_ = centred;
    if (!sprite_)
        return;
    if (centred)
        sprite_->setOrigin(static_cast<float>(imageSize_.x) / 2.0f, static_cast<float>(imageSize_.y) / 2.0f);
    else
    {
        sprite_->setOrigin(0.0f, 0.0f);
    }
}

void Object::draw()
{
    RenderWindowUser::instance()->drawSprite(getSprite());
}

void Object::syncSprite()
{
    if (!sprite_)
        return;
    // The virtual getters are used so a subclass that keeps placement elsewhere still drives the
    // sprite.
    sprite_->setPosition(getPosition());
    sprite_->setRotation(-getRotation());
}
