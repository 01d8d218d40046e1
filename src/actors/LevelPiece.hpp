#pragma once

#include <box2d/box2d.h>

class Object;
class Picture;

// What the level's fixed pieces (walls, floors, windows, doors, pickups) share.

/// Reach sensors extend this much in total beyond the object, half on each side.
constexpr float SENSOR_MARGIN = 50.0f;

/// Kinematic body definition shared by the level's fixed pieces.
b2BodyDef levelPieceBodyDef();
/// Gives the object a sprite of the picture stretched over width by height.
void setStretchedImage(Object& object, const Picture& picture, float width, float height);
