#pragma once

class Object;
class b2Contact;

/// Walls, doors and pickups stop a bullet that touches them; nothing else happens.
void stopBullet(Object* other, b2Contact* contact);
