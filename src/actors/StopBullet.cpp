#include "actors/StopBullet.hpp"

#include "core/SoundEvents.hpp"
#include "objects/Object.hpp"

#include <box2d/box2d.h>

void stopBullet(Object* other, b2Contact* contact)
{
    if (other->getType() == OBJECT_TYPE_BULLET && contact->IsTouching() && !other->isDead())
    {
        other->setDead(true);
        SoundEvents::instance()->raise(SoundCue::HIT_WALL, other->getPosition());
    }
}
