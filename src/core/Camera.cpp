/*
 * Adds to the SFML view a fit to the fixed screen size, a proportional follow step and a strict
 * rectangle overlap test; fitToWindow hands the view back to the window.
 */
#include "core/Camera.hpp"

#include "core/Letterbox.hpp"
#include "core/RenderWindowUser.hpp"

#include <algorithm>

Camera::Camera() : sf::View(sf::FloatRect(0.0f, 0.0f, 1000.0f, 1000.0f)) {}

void Camera::fitToWindow()
{
    setCenter(SCREEN_WIDTH / 2.0f, SCREEN_HEIGHT / 2.0f);
    setSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    RenderWindowUser::instance()->applyCamera();
}

void Camera::moveTowards(float x, float y, float factor)
{
    const sf::Vector2f centre = getCenter();
    // With the centre at (0, 0), a target of (10, 4) and factor 0.5, the centre moves to (5, 2);
    // factor 1 jumps to the target.
    move(factor * (x - centre.x), factor * (y - centre.y));
}

sf::Vector2f Camera::getHalfSize() const { return getSize() / 2.0f; }

bool Camera::intersects(float left, float top, float right, float bottom) const
{
    const sf::Vector2f centre = getCenter();
    const sf::Vector2f half = getHalfSize();
    // On each axis the nearer far edge must lie past the farther near edge; a rectangle whose left
    // equals the view's right fails.
    return std::min(centre.x + half.x, right) > std::max(centre.x - half.x, left) &&
           std::min(centre.y + half.y, bottom) > std::max(centre.y - half.y, top);
}
