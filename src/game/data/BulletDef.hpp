#pragma once

class Picture;

/// What a weapon's shot is made of, for the actors to build the bullet from.
struct BulletDef
{
    const Picture* image = nullptr;
    float damage = 0.0f;
    float speed = 0.0f;
    float lifeTime = 0.0f;
    float spreadAngle = 0.0f;
};
