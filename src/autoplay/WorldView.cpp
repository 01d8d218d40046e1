/*
 * Builds a snapshot of the topmost physics scene for one frame by sorting its live objects into
 * lists by type. It also gives the rectangles that windows and doors cover.
 */
#include "autoplay/WorldView.hpp"

#include "actors/Door.hpp"
#include "actors/Player.hpp"
#include "actors/WeaponPickup.hpp"
#include "actors/Window.hpp"
#include "actors/Zombie.hpp"
#include "core/SceneManager.hpp"
#include "objects/PhysicalScene.hpp"

WorldView WorldView::capture()
{
    WorldView view;
    view.scene = SceneManager::instance()->topmost<PhysicalScene>();
    // A scene with no world gives a fully empty view, so the scene and the player are both null.
    if (!view.scene || !view.scene->getWorld())
        return WorldView{};
    for (std::size_t i = 0; i < view.scene->getObjectCount(); ++i)
    {
        Object* object = view.scene->getObject(i);
        // Null slots and objects marked dead are left out.
        if (!object || object->isDead())
            continue;
        switch (object->getType())
        {
        case OBJECT_TYPE_PLAYER:
            // If the scene holds more than one player, the last one in scene order is kept.
            view.player = static_cast<Player*>(object);
            break;
        case OBJECT_TYPE_ZOMBIE:
            view.zombies.push_back(static_cast<Zombie*>(object));
            break;
        case OBJECT_TYPE_WINDOW:
            view.windows.push_back(static_cast<Window*>(object));
            break;
        case OBJECT_TYPE_DOOR:
            view.doors.push_back(static_cast<Door*>(object));
            break;
        case OBJECT_TYPE_WEAPON_PICKUP:
            view.pickups.push_back(static_cast<WeaponPickup*>(object));
            break;
        default:
            break;
        }
    }
    return view;
}

sf::FloatRect boundsOf(const Window& window)
{
    // The position is taken as the top-left corner, so the rect extends right and down by the
    // width and height.
    const sf::Vector2f position = window.getPosition();
    return {position.x, position.y, window.getWidth(), window.getHeight()};
}

sf::FloatRect boundsOf(const Door& door)
{
    const sf::Vector2f position = door.getPosition();
    return {position.x, position.y, door.getWidth(), door.getHeight()};
}
