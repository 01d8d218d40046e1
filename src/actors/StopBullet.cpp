/*
 * Kills a bullet that is touching and still live, and raises BulletStopped at its position.
 */
#include "actors/StopBullet.hpp"

#include "objects/Scene.hpp"

#include <box2d/box2d.h>

void stopBullet(Object* other, b2Contact* contact)
{
    if (other->getType() == OBJECT_TYPE_BULLET && contact->IsTouching() && !other->isDead())
    {
        other->setDead(true);
        other->getScene()->events().raise(BulletStopped{other->getPosition()});
    }
}
