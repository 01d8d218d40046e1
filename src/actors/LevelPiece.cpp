/*
 * Shared set-up for the level's fixed pieces: a damped kinematic body definition, and a sprite
 * scaled to cover width by height. For example, a 64-texel picture drawn over 640 is scaled by 10.
 */
#include "actors/LevelPiece.hpp"

#include "core/Picture.hpp"
#include "objects/Object.hpp"

b2BodyDef levelPieceBodyDef()
{
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.linearDamping = 10.0f;
    definition.angularDamping = 1.0f;
    return definition;
}

void setStretchedImage(Object& object, const Picture& picture, float width, float height)
{
    object.setImage(picture);
    const sf::Vector2u size = picture.getSize();
    object.getSprite()->setScale(width / static_cast<float>(size.x), height / static_cast<float>(size.y));
}
